// Addressing, the change pipeline, candidates and their list, the check and the statistics.
#include "BrettFixture.h"

TEST(Adressen, ZeileSpalteUndFeldNr) {
    struct Fall {
        int i, zeile, spalte;
    } faelle[] = {{0, 1, 1}, {8, 1, 9}, {9, 2, 1}, {40, 5, 5}, {80, 9, 9}};
    for (auto f : faelle) {
        EXPECT_EQ(ZeileVon(f.i), f.zeile) << f.i;
        EXPECT_EQ(SpalteVon(f.i), f.spalte) << f.i;
        EXPECT_EQ(FeldNr(f.zeile, f.spalte), f.i) << f.i;
    }
    EXPECT_EQ(BlockStart(ZeileVon(40)), 4);
    EXPECT_EQ(BlockStart(SpalteVon(40)), 4);
    EXPECT_EQ(BlockStart(ZeileVon(80)), 7);
    EXPECT_EQ(BlockStart(SpalteVon(80)), 7);
}

TEST_F(BrettTest, NurEineZifferEinsBisNeunZaehltAlsGefuellt) {
    for (const char* t : {"0", "a", "12", " ", "\t", "-1"}) {
        brett.ZelleSchreiben(5, QString::fromLatin1(t));
        EXPECT_FALSE(brett.gitter().Gefuellt(5)) << t;
        EXPECT_EQ(brett.gitter().Haeufigkeit()[0], 81) << t;
        EXPECT_EQ(brett.gitter().Kandidaten(5).Anzahl, 9) << t;
    }
    brett.ZelleSchreiben(5, QStringLiteral("7"));
    EXPECT_TRUE(brett.gitter().Gefuellt(5));
    EXPECT_EQ(brett.gitter().Wert(5), 7);
}

TEST_F(BrettTest, JedeAenderungLoeschtHinweisUndSperrtZeichensatz) {
    starten();
    ASSERT_TRUE(praesenter.anzeige().Menue().menBearbFont);
    praesenter.optPruefungKlick(1);
    brett.ZelleSchreiben(0, QStringLiteral("4"));  // 4 already stands in row 1
    EXPECT_EQ(praesenter.anzeige().lblHinweis(), QStringLiteral("Fehler in Zeile 1 Spalte 1"));
    EXPECT_FALSE(praesenter.anzeige().Menue().menBearbFont);
    brett.ZelleSchreiben(0, QStringLiteral("1"));  // no conflict: the hint of the last change goes
    EXPECT_EQ(praesenter.anzeige().lblHinweis(), QString());
    EXPECT_EQ(urteil(0), Urteil::Keins);
}

TEST_F(BrettTest, EinfachePruefungFaerbtNurDieGeaenderteZelle) {
    starten();
    praesenter.optPruefungKlick(1);
    brett.ZelleSchreiben(5, QStringLiteral("4"));  // conflicts with the 4 in cell 1
    EXPECT_EQ(urteil(5), Urteil::Konflikt);
    EXPECT_EQ(urteil(1), Urteil::Keins);
    brett.ZelleSchreiben(5, QString());  // empty cell: red, invisible until the next digit
    EXPECT_EQ(urteil(5), Urteil::Konflikt);
    EXPECT_EQ(praesenter.anzeige().lblHinweis(), QString());
    EXPECT_EQ(urteil(1), Urteil::Keins);
    brett.ZelleSchreiben(5, QStringLiteral("1"));
    EXPECT_EQ(urteil(5), Urteil::Keins);

    // with the check off a conflict changes no colour
    praesenter.optPruefungKlick(0);
    brett.ZelleSchreiben(6, QStringLiteral("9"));
    EXPECT_EQ(urteil(6), Urteil::Keins);
    EXPECT_EQ(praesenter.anzeige().lblHinweis(), QString());
}

TEST_F(BrettTest, KonfliktInZeileSpalteUndBlock) {
    struct Fall {
        int a, b;
        bool konflikt;
    } faelle[] = {
        {0, 8, true},    // same row
        {0, 72, true},   // same column
        {0, 20, true},   // same block only (row 3, column 3)
        {0, 40, false},  // nothing shared
    };
    praesenter.optPruefungKlick(1);
    for (auto f : faelle) {
        brett.AllesLoeschen();
        brett.ZelleSchreiben(f.a, QStringLiteral("5"));
        brett.ZelleSchreiben(f.b, QStringLiteral("5"));
        EXPECT_EQ(urteil(f.b), f.konflikt ? Urteil::Konflikt : Urteil::Keins) << f.a << "/" << f.b;
        EXPECT_EQ(brett.gitter().Konflikt(f.b), f.konflikt) << f.a << "/" << f.b;
        EXPECT_EQ(brett.gitter().Konflikt(f.a), f.konflikt) << f.a << "/" << f.b;
    }
    brett.AllesLoeschen();
    EXPECT_EQ(praesenter.anzeige().lblHinweis(), QString());
}

TEST_F(BrettTest, KeinePruefungNimmtRoteZiffernZurueckLoesungspruefungFaelltZurueck) {
    starten();
    praesenter.optPruefungKlick(1);
    brett.ZelleSchreiben(5, QStringLiteral("4"));
    ASSERT_EQ(urteil(5), Urteil::Konflikt);
    // The example task has one solution: the solution check judges, and the 4 is wrong there too.
    praesenter.optPruefungKlick(2);
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Loesung);
    EXPECT_EQ(urteil(5), Urteil::Falsch);
    praesenter.optPruefungKlick(0);
    EXPECT_EQ(urteil(5), Urteil::Keins);
    // Without a task it cannot: it says so and falls back.
    praesenter.optPruefungKlick(1);
    brett.NeueAufgabe();
    brett.ZelleSchreiben(4, QStringLiteral("4"));
    brett.ZelleSchreiben(5, QStringLiteral("4"));
    ASSERT_EQ(urteil(5), Urteil::Konflikt);
    praesenter.optPruefungKlick(2);
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    const Meldung& m = meldungen.gezeigt[0];
    EXPECT_EQ(m.text, QStringLiteral("... geht nur mit einer festgelegten Aufgabe.\r\n"
                                     " Also: erst Festlegen oder eine Lösung laden!"));
    EXPECT_EQ(m.titel, QStringLiteral("Lösungsprüfung..."));
    EXPECT_EQ(m.symbol, MeldungsSymbol::Ausruf);
    EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::OkHilfe);
    EXPECT_EQ(m.hilfeDatei, brett.startwerte().HilfeDatei);
    EXPECT_EQ(m.hilfeId, 4900);
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Keine);
    EXPECT_FALSE((brett.stand().pruefmodus == Pruefmodus::Einfach));
    EXPECT_EQ(urteil(5), Urteil::Keins);
}

TEST_F(BrettTest, ListeDerMoeglichenEintraegeZeichengenau) {
    brett.ZelleSchreiben(0, QStringLiteral("1"));  // a write and its undoing: the list of the empty grid
    brett.ZelleSchreiben(0, QString());
    ASSERT_EQ(praesenter.anzeige().lstMoegliche().size(), 81);
    EXPECT_EQ(praesenter.anzeige().lstMoegliche()[0], QStringLiteral("\tZeile 1  Spalte 1:   \t1 2 3 4 5 6 7 8 9 "));

    // Cell 0: row 1 holds 2..5, column 1 holds 6 and 7, block 1 holds 8 and 9, 1 stays.
    fuellen(
        "0234500000"
        "00000000"
        "089000000"
        "600000000"
        "700000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000");
    EXPECT_EQ(praesenter.anzeige().lstMoegliche()[0], zeileLeer(0, QStringLiteral("1   Eintragen!")));
    EXPECT_EQ(praesenter.anzeige().lstMoegliche()[1], zeileLeer(1, QStringLiteral("2\tfestgelegt")));
    EXPECT_EQ(brett.gitter().Kandidaten(0).Anzahl, 1);
    EXPECT_EQ(brett.gitter().Kandidaten(1).Anzahl, -1);

    brett.ZelleSchreiben(FeldNr(9, 1), QStringLiteral("1"));  // now nothing is left for cell 0
    EXPECT_EQ(praesenter.anzeige().lstMoegliche()[0], zeileLeer(0, QStringLiteral("  Fehler!")));
    EXPECT_EQ(brett.gitter().Kandidaten(0).Anzahl, 0);
    EXPECT_EQ(praesenter.anzeige().lstMoegliche()[8], zeileLeer(8, QStringLiteral("1 6 7 8 9 ")));
}

TEST_F(BrettTest, FestgelegteAusblendenLaesstGefuellteZeilenWeg) {
    starten();
    praesenter.chkAusblendenKlick(true);
    EXPECT_EQ(praesenter.anzeige().lstMoegliche().size(), 81 - 27);
    EXPECT_TRUE(praesenter.anzeige().lstMoegliche()[0].startsWith(QStringLiteral("\tZeile 1  Spalte 1:")));
    EXPECT_TRUE(praesenter.anzeige().lstMoegliche()[1].startsWith(QStringLiteral("\tZeile 1  Spalte 6:")));
    praesenter.chkAusblendenKlick(false);
    EXPECT_EQ(praesenter.anzeige().lstMoegliche().size(), 81);

    praesenter.chkAusblendenKlick(true);
    fuellen(Geloest);
    EXPECT_TRUE(praesenter.anzeige().lstMoegliche().isEmpty());
    praesenter.lstMoeglicheKlick(0);  // no line to read: nothing happens
    praesenter.lstMoeglicheDoppelKlick(-1);
    EXPECT_EQ(brett.gitter().Haeufigkeit()[0], 0);
}

TEST_F(BrettTest, KlickUndDoppelklickAufEineZeile) {
    fuellen(Geloest);
    brett.ZelleSchreiben(40, QString());  // single candidate 5
    brett.ZelleSchreiben(41, QString());  // single candidate 3
    brett.ZelleSchreiben(49, QString());
    brett.ZelleSchreiben(50, QString());
    praesenter.lstMoeglicheKlick(41);
    EXPECT_EQ(brett.stand().AktuellesFeld, 41);
    EXPECT_TRUE(praesenter.anzeige().lstMoegliche()[40].endsWith(QStringLiteral("5   Eintragen!")));
    praesenter.lstMoeglicheDoppelKlick(40);
    EXPECT_EQ(brett.stand().AktuellesFeld, 40);
    EXPECT_EQ(praesenter.zelle(40).Text, QStringLiteral("5"));
    // a filled cell's line writes nothing
    praesenter.lstMoeglicheDoppelKlick(0);
    EXPECT_EQ(praesenter.zelle(0).Text, QStringLiteral("5"));
    EXPECT_EQ(brett.stand().AktuellesFeld, 0);

    // several candidates: nothing is written
    brett.AllesLoeschen();
    praesenter.lstMoeglicheDoppelKlick(10);
    EXPECT_EQ(praesenter.zelle(10).Text, QString());
    EXPECT_EQ(brett.stand().AktuellesFeld, 10);
}

TEST_F(BrettTest, KlickAufEineZeileTrifftIhreZelleAuchBeiAusgeblendetenZeilen) {
    starten();
    praesenter.chkAusblendenKlick(true);
    praesenter.lstMoeglicheKlick(1);  // row 1 holds the given 4, 9, 6, 8 in columns 2..5
    EXPECT_EQ(brett.stand().AktuellesFeld, 5);
    fuellen(Geloest);
    brett.ZelleSchreiben(80, QString());  // the only free cell: the only line, single candidate 9
    ASSERT_EQ(praesenter.anzeige().lstMoegliche().size(), 1);
    praesenter.lstMoeglicheDoppelKlick(0);
    EXPECT_EQ(brett.stand().AktuellesFeld, 80);
    EXPECT_EQ(praesenter.zelle(80).Text, QStringLiteral("9"));
    praesenter.lstMoeglicheKlick(0);  // the list is empty again: nothing happens
    EXPECT_EQ(brett.stand().AktuellesFeld, 80);
}

TEST_F(BrettTest, TestenNenntDasNaechsteLeereFeld) {
    starten();  // focus ends on cell 80
    praesenter.cmdTestenKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_EQ(meldungen.gezeigt[0].text, QStringLiteral("Das war das letzte"));
    EXPECT_EQ(meldungen.gezeigt[0].titel, QString());
    EXPECT_EQ(meldungen.gezeigt[0].knoepfe, MeldungsKnoepfe::Ok);
    EXPECT_EQ(meldungen.gezeigt[0].symbol, MeldungsSymbol::Keins);

    brett.FokusErhalten(0);  // cells 1..4 are given, 5 is empty
    praesenter.cmdTestenKlick();
    praesenter.cmdTestenKlick();  // the focus stays: the same cell again
    const QString erwartet = QStringLiteral("Feld 5\r\nZeile 1   Spalte 6\r\nMöglich: 1");
    EXPECT_EQ(meldungen.gezeigt[1].text, erwartet);
    EXPECT_EQ(meldungen.gezeigt[2].text, erwartet);
    EXPECT_EQ(brett.stand().AktuellesFeld, 0);

    // nothing empty behind the current cell, though cells before it are empty
    brett.ZelleSchreiben(80, QStringLiteral("7"));
    brett.FokusErhalten(77);
    praesenter.cmdTestenKlick();
    EXPECT_EQ(meldungen.gezeigt.back().text, QStringLiteral("Das war das letzte"));
}

TEST_F(BrettTest, TestenOhneKandidatSagtKeine) {
    // Cell 1 is empty; row 1 holds 2..9 around it and column 2 holds 1.
    fuellen(
        "203456789"
        "010000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000");
    brett.FokusErhalten(0);
    praesenter.cmdTestenKlick();
    ASSERT_FALSE(meldungen.gezeigt.isEmpty());
    EXPECT_EQ(meldungen.gezeigt.back().text, QStringLiteral("Feld 1\r\nZeile 1   Spalte 2\r\nMöglich: keine"));
}

TEST_F(BrettTest, MoeglicheEintraegeEinUndAusblenden) {
    EXPECT_TRUE(praesenter.anzeige().Menue().menAnsichtMoegliche);
    EXPECT_EQ(praesenter.menAnsichtMoeglicheKlick(), -1);
    EXPECT_FALSE(praesenter.anzeige().Menue().menAnsichtMoegliche);
    EXPECT_FALSE(praesenter.anzeige().Menue().menAnsichtMoegliche);
    EXPECT_EQ(praesenter.menAnsichtMoeglicheKlick(), 1);
    EXPECT_TRUE(praesenter.anzeige().Menue().menAnsichtMoegliche);
    praesenter.menAnsichtStatistikKlick();
    EXPECT_FALSE(praesenter.anzeige().Menue().menAnsichtStatistik);
}

TEST_F(BrettTest, StatistikZeilenZeichengenau) {
    brett.ZelleSchreiben(0, QStringLiteral("1"));  // a write and its undoing: the counts of the empty grid
    brett.ZelleSchreiben(0, QString());
    QStringList leer;
    for (int n = 1; n <= 9; ++n) leer << QStringLiteral("Anzahl %1: 0mal").arg(n);
    leer << QStringLiteral("Anzahl frei: 81");
    EXPECT_EQ(praesenter.anzeige().lstStatistik(), leer);

    // the 9 of column 1 nine times, a tenth in column 2: only exactly nine is complete
    for (int r = 1; r <= 9; ++r) brett.ZelleSchreiben(FeldNr(r, 1), QStringLiteral("9"));
    EXPECT_EQ(praesenter.anzeige().lstStatistik()[8], QStringLiteral("Anzahl 9: 9mal (>> komplett!)"));
    brett.ZelleSchreiben(1, QStringLiteral("9"));
    EXPECT_EQ(praesenter.anzeige().lstStatistik()[8], QStringLiteral("Anzahl 9: 10mal"));
    EXPECT_EQ(praesenter.anzeige().lstStatistik()[9], QStringLiteral("Anzahl frei: 71"));
    EXPECT_TRUE(klang.gespielt.isEmpty());
}

TEST_F(BrettTest, VollesBrettIstFertigAuchMitKonflikten) {
    fuellen(Geloest);
    ASSERT_EQ(praesenter.anzeige().lstStatistik().size(), 11);
    EXPECT_EQ(praesenter.anzeige().lstStatistik()[9], QStringLiteral("Anzahl frei: 0"));
    EXPECT_EQ(praesenter.anzeige().lstStatistik()[10], QStringLiteral("Fertig!"));
    EXPECT_EQ(klang.gespielt, QStringList{QStringLiteral("/opt/quintavel/Tada.wav")});
    EXPECT_TRUE(praesenter.anzeige().Menue().menDateiLoesungSpeichern);

    brett.ZelleSchreiben(0, QStringLiteral("1"));  // a conflict, but still full
    EXPECT_EQ(praesenter.anzeige().lstStatistik().last(), QStringLiteral("Fertig!"));
    EXPECT_EQ(klang.gespielt.size(), 2);
    brett.ZelleSchreiben(0, QString());  // the entry stays enabled until a solution is saved
    EXPECT_TRUE(praesenter.anzeige().Menue().menDateiLoesungSpeichern);
    EXPECT_EQ(praesenter.anzeige().lstStatistik().size(), 10);
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
}

TEST_F(BrettTest, NichtSpielbarerKlangMeldetSichUndSonstBleibtAlles) {
    klang.spielbar = false;
    fuellen(Geloest);
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_EQ(meldungen.gezeigt[0].text, QStringLiteral("Sound konnte nicht gespielt werden"));
    EXPECT_EQ(meldungen.gezeigt[0].titel, QStringLiteral("Achtung!"));
    EXPECT_EQ(meldungen.gezeigt[0].symbol, MeldungsSymbol::Stop);
    EXPECT_EQ(meldungen.gezeigt[0].knoepfe, MeldungsKnoepfe::Ok);
    EXPECT_EQ(praesenter.anzeige().lstStatistik().last(), QStringLiteral("Fertig!"));
    EXPECT_TRUE(praesenter.anzeige().Menue().menDateiLoesungSpeichern);
}

TEST_F(BrettTest, EineVolleAufgabeSpieltDenKlangZweimal) {
    brett.AufgabeEintragen(QString::fromLatin1(Geloest));
    EXPECT_EQ(klang.gespielt.size(), 2);
}
