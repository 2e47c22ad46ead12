// Task commands, the example task, notes and their tips.
#include "BrettFixture.h"

TEST_F(BrettTest, BeispielaufgabeNachDemStart) {
    starten();
    EXPECT_EQ(praesenter.zelle(0).Text, QString());
    EXPECT_EQ(praesenter.zelle(1).Text, QStringLiteral("4"));
    EXPECT_EQ(brett.gitter().Stand().Vorgabe,
              QStringLiteral("049680070000200000830050000300700900500060004002005006000070093000002000080019250"));
    EXPECT_EQ(brett.stand().AufgabeDatei, QStringLiteral("/home/u/Dokumente/Sudoku/Sudoku_Beispiel.SUO"));
    EXPECT_EQ(brett.stand().titel, QStringLiteral("Quintavel /home/u/Dokumente/Sudoku/Sudoku_Beispiel.SUO"));
    EXPECT_EQ(brett.stand().AktuellesFeld, 80);
    EXPECT_TRUE(praesenter.anzeige().Menue().menBearbFont);
    EXPECT_FALSE(brett.stand().Geaendert);
    EXPECT_EQ(brett.gitter().Haeufigkeit()[0], 81 - 27);

    const Zelle& gegeben = praesenter.zelle(1);
    EXPECT_TRUE(gegeben.Locked);
    EXPECT_EQ(gegeben.BackColor, Farbe::Hellgrau);
    EXPECT_EQ(gegeben.WhatsThisHelpID, 6000);
    const Zelle& frei = praesenter.zelle(0);
    EXPECT_FALSE(frei.Locked);
    EXPECT_EQ(frei.BackColor, Farbe::Weiss);
    EXPECT_EQ(frei.WhatsThisHelpID, 7000);

    EXPECT_EQ(tip.text[1], brett.notizen().notiz(1).Text);
    EXPECT_EQ(tip.titel, QStringLiteral("Meine Notizen:"));
    EXPECT_EQ(tip.icon, 1);
}

TEST_F(BrettTest, NotizformateZeichengenau) {
    starten();
    // cell 1: row 1, column 2, given 4
    EXPECT_EQ(brett.notizen().notiz(1).Text.toUtf8(),
              QByteArray("Zeile 1 Spalte 2 (laut Aufgabe fixiert!)\r\nMöglich: nur 4\r\n"
                         "Nicht möglich: alle anderen"));
    EXPECT_TRUE(brett.notizen().notiz(1).Locked);
    EXPECT_EQ(brett.notizen().notiz(0).Text.toUtf8(), QByteArray("Zeile 1 Spalte 1\r\nMöglich: ?\r\nNicht möglich: ?"));
    EXPECT_FALSE(brett.notizen().notiz(0).Locked);

    // automatic note of an empty cell: row 1 has 4 9 6 8 7, column 1 has 8 3 5, block 1 has 4 9 8 3
    brett.NotizAutomatisch(0);
    EXPECT_EQ(brett.notizen().notiz(0).Text.toUtf8(),
              QByteArray("Zeile 1 Spalte 1\r\nMöglich: 12\r\nNicht möglich: 3456789"));
    // ... of a cell holding the user's digit
    brett.ZelleSchreiben(FeldNr(4, 2), QStringLiteral("7"));
    brett.NotizAutomatisch(FeldNr(4, 2));
    EXPECT_EQ(brett.notizen().notiz(FeldNr(4, 2)).Text.toUtf8(),
              QByteArray("Zeile 4 Spalte 2\r\nMöglich: 7 (eingesetzt)\r\nNicht möglich: alle anderen"));
    // ... of a given cell: its task note stays, the tip is registered again
    tip.titel.clear();
    brett.NotizAutomatisch(1);
    EXPECT_TRUE(brett.notizen().notiz(1).Text.startsWith(QStringLiteral("Zeile 1 Spalte 2 (laut Aufgabe fixiert!)")));
    EXPECT_EQ(tip.titel, QStringLiteral("Meine Notizen:"));
    // candidates are not touched
    EXPECT_EQ(brett.gitter().Kandidaten(0).Anzahl, 2);
}

TEST_F(BrettTest, AutomatischeNotizMitLeerenListen) {
    brett.NotizAutomatisch(40);
    EXPECT_TRUE(brett.notizen().notiz(40).Text.endsWith(QStringLiteral("Möglich: 123456789\r\nNicht möglich: ")));
    // row 5 holds 1..8 around cell 40, and a 9 stands in its column
    for (int c = 1; c <= 9; ++c)
        if (c != 5) brett.ZelleSchreiben(FeldNr(5, c), QString::number(c < 5 ? c : c - 1));
    brett.ZelleSchreiben(FeldNr(1, 5), QStringLiteral("9"));
    brett.NotizAutomatisch(40);
    EXPECT_TRUE(brett.notizen().notiz(40).Text.endsWith(QStringLiteral("Möglich: \r\nNicht möglich: 123456789")));
}

TEST_F(BrettTest, NotizLoeschenUndUebernehmen) {
    starten();
    brett.FokusErhalten(10);
    praesenter.menSichtbarkeitNotizLoeschenKlick();
    EXPECT_EQ(tip.text[10], QString());
    EXPECT_EQ(tip.titel, QString());
    EXPECT_EQ(tip.icon, 0);
    EXPECT_EQ(brett.notizen().notiz(10).Text, Notizen::StandardNotiz(10));  // the editor still has it

    praesenter.menSichtbarkeitNotizenKlick();
    EXPECT_EQ(brett.notizen().EditorFeld(), 10);
    brett.NotizBearbeitet(10, QStringLiteral("a, b\r\n c"));
    praesenter.cmdIstOkKlick();
    EXPECT_EQ(brett.notizen().EditorFeld(), -1);
    EXPECT_EQ(tip.text[10], QStringLiteral("a, b\r\n c"));
    EXPECT_EQ(tip.titel, QStringLiteral("Meine Notizen"));
    EXPECT_EQ(tip.icon, 1);
}

TEST_F(BrettTest, BearbeitungOhneUebernahmeBleibtImKastenAberNichtImTip) {
    starten();
    brett.FokusErhalten(10);
    praesenter.menSichtbarkeitNotizenKlick();
    brett.NotizBearbeitet(10, QStringLiteral("eigene Notiz"));
    brett.FokusErhalten(11);  // another cell gets the focus: the editor closes
    EXPECT_EQ(brett.notizen().EditorFeld(), -1);
    EXPECT_EQ(tip.text[10], Notizen::StandardNotiz(10));
    EXPECT_EQ(brett.notizen().notiz(10).Text, QStringLiteral("eigene Notiz"));
    // a given cell's note cannot be edited
    brett.NotizBearbeitet(1, QStringLiteral("x"));
    EXPECT_NE(brett.notizen().notiz(1).Text, QStringLiteral("x"));
}

TEST_F(BrettTest, AlleNotizenLoeschenLaesstDenFokusUntenRechts) {
    starten();
    brett.FokusErhalten(3);
    praesenter.menSichtbarkeitNotizenLoeschenKlick();
    EXPECT_EQ(brett.stand().AktuellesFeld, 80);
    for (int n = 0; n < 81; ++n) EXPECT_EQ(tip.text[n], QString()) << n;
    praesenter.menSichtbarkeitAlleNotizenAutomatischKlick();
    EXPECT_TRUE(tip.text[0].contains(QStringLiteral("Möglich: 12")));
}

TEST_F(BrettTest, FestlegenAufLeeremUndVollemBrett) {
    starten();
    brett.AllesLoeschen();
    brett.Festlegen();
    for (int i = 0; i < 81; ++i) {
        ASSERT_FALSE(praesenter.zelle(i).Locked) << i;
        ASSERT_EQ(praesenter.zelle(i).WhatsThisHelpID, 7000) << i;
    }
    EXPECT_EQ(brett.gitter().Stand().Vorgabe, QString(81, QLatin1Char('0')));
    EXPECT_EQ(brett.stand().AktuellesFeld, 80);

    fuellen(Geloest);
    brett.ZelleSchreiben(0, QStringLiteral("1"));  // a wrong digit is fixed like a right one
    brett.Festlegen();
    for (int i = 0; i < 81; ++i) {
        ASSERT_TRUE(praesenter.zelle(i).Locked) << i;
        ASSERT_EQ(hintergrund(i), Hintergrund::Vorgabe) << i;
        ASSERT_EQ(praesenter.zelle(i).WhatsThisHelpID, 6000) << i;
    }
    EXPECT_EQ(praesenter.zelle(0).Text, QStringLiteral("1"));
    EXPECT_EQ(brett.gitter().Stand().Vorgabe[0], QLatin1Char('1'));
    EXPECT_TRUE(praesenter.anzeige().Menue().menBearbFont);
}

TEST_F(BrettTest, FreigebenLoeschenUndNeueAufgabe) {
    starten();
    brett.ZelleSchreiben(0, QStringLiteral("1"));
    brett.EigeneEingabenLoeschen();
    EXPECT_EQ(praesenter.zelle(0).Text, QString());
    EXPECT_EQ(praesenter.zelle(1).Text, QStringLiteral("4"));

    brett.AllesFreigeben();
    EXPECT_FALSE(praesenter.zelle(1).Locked);
    EXPECT_EQ(hintergrund(1), Hintergrund::Frei);
    EXPECT_EQ(praesenter.zelle(1).WhatsThisHelpID, 6000);
    EXPECT_EQ(tip.text[1], QString());
    brett.EigeneEingabenLoeschen();  // the former given cells go too
    EXPECT_EQ(brett.gitter().Haeufigkeit()[0], 81);

    starten();
    const QString vorgabe = brett.gitter().Stand().Vorgabe;
    praesenter.menKleineZahlenKlick(AlleZiffern);
    brett.NeueAufgabe();
    EXPECT_EQ(brett.gitter().Stand().Vorgabe, vorgabe);
    EXPECT_EQ(brett.stand().AufgabeDatei, QString());
    EXPECT_EQ(brett.stand().titel, QStringLiteral("Quintavel: "));
    EXPECT_EQ(brett.gitter().Aufgabe()[1][2], 0);
    for (int k = 0; k < 729; ++k) ASSERT_FALSE(brett.marker().Sichtbar(k));
    EXPECT_TRUE(praesenter.anzeige().Menue().menKleineZahlen[10]);
    EXPECT_FALSE(praesenter.zelle(1).Locked);
    EXPECT_EQ(praesenter.zelle(1).WhatsThisHelpID, 6000);  // help ids stay until a task is written
}
