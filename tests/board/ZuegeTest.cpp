// Undo history: records, counts, the menu entry and the snapshot.
#include "BrettFixture.h"
#include "board/Beispielaufgabe.h"

TEST_F(BrettTest, StartRecordAusDemLeerenSchnappschuss) {
    starten();
    EXPECT_EQ(brett.zuege().Anzahl(), 1);
    EXPECT_EQ(brett.zuege().Zug(0).Feld, 0);
    EXPECT_EQ(brett.zuege().Zug(0).Alt, QChar(0));
    EXPECT_EQ(brett.zuege().LetzterStand(), brett.gitter().ZiffernText());
    EXPECT_FALSE(praesenter.anzeige().Menue().menBearbZurueck);
    EXPECT_TRUE(brett.zuege().Merken());
    // nothing written during start-up entered the history
    EXPECT_EQ(brett.zuege().Groesse(), 1);
}

TEST_F(BrettTest, ZweiEintraegeZurueckNehmenNeuesteZuerst) {
    starten();
    brett.ZelleSchreiben(0, QStringLiteral("1"));
    EXPECT_FALSE(praesenter.anzeige().Menue().menBearbZurueck);  // the count on entry decides
    brett.ZelleSchreiben(5, QStringLiteral("3"));
    EXPECT_TRUE(praesenter.anzeige().Menue().menBearbZurueck);
    EXPECT_EQ(brett.zuege().Zug(2).Feld, 5);
    EXPECT_EQ(brett.zuege().Zug(2).Alt, QLatin1Char('0'));

    praesenter.menBearbZurueckKlick();
    EXPECT_EQ(praesenter.zelle(5).Text, QString());
    EXPECT_EQ(praesenter.zelle(0).Text, QStringLiteral("1"));
    EXPECT_TRUE(praesenter.anzeige().Menue().menBearbZurueck);
    praesenter.menBearbZurueckKlick();
    EXPECT_EQ(praesenter.zelle(0).Text, QString());
    EXPECT_FALSE(praesenter.anzeige().Menue().menBearbZurueck);
    EXPECT_EQ(brett.zuege().Anzahl(), 1);
    EXPECT_EQ(brett.zuege().LetzterStand(), brett.gitter().ZiffernText());
    praesenter.menBearbZurueckKlick();  // the start record stays
    EXPECT_EQ(brett.zuege().Anzahl(), 1);
}

TEST_F(BrettTest, UeberschreibenUndZurueckGibtDieAlteZiffer) {
    starten();
    brett.ZelleSchreiben(0, QStringLiteral("4"));
    brett.ZelleSchreiben(0, QStringLiteral("7"));
    praesenter.menBearbZurueckKlick();
    EXPECT_EQ(praesenter.zelle(0).Text, QStringLiteral("4"));
    // the next record overwrites the slot taken back
    brett.ZelleSchreiben(9, QStringLiteral("2"));
    EXPECT_EQ(brett.zuege().Anzahl(), 3);
    EXPECT_EQ(brett.zuege().Groesse(), 3);
    EXPECT_EQ(brett.zuege().Zug(2).Feld, 9);
}

TEST_F(BrettTest, AufgabeLadenZeichnetJedeGeaenderteZelleAuf) {
    starten();
    const int vorher = brett.zuege().Anzahl();
    brett.AufgabeEintragen(QString::fromLatin1(Geloest).left(9) + QString(72, QLatin1Char('0')));
    // row 1 of the example holds 4, 9, 6, 8, 7 in cells 1..4 and 7; the new row differs in 9 cells,
    // and the other 22 given digits of the example are removed
    int geaendert = 0;
    const QString beispiel = QString::fromLatin1(BeispielAufgabe);
    const QString neu = brett.gitter().Stand().Vorgabe;
    for (int i = 0; i < 81; ++i) geaendert += beispiel[i] != neu[i];
    EXPECT_EQ(brett.zuege().Anzahl() - vorher, geaendert);

    // Zurück starts with the last cell written: the example's 5 in cell 79 comes back
    praesenter.menBearbZurueckKlick();
    EXPECT_EQ(praesenter.zelle(79).Text, QStringLiteral("5"));
    // after the 22 removed example digits, the given 2 of cell 8 is taken back: empty, yet locked and grey
    for (int i = 0; i < 22; ++i) praesenter.menBearbZurueckKlick();
    EXPECT_EQ(praesenter.zelle(8).Text, QString());
    EXPECT_EQ(praesenter.zelle(7).Text, QStringLiteral("1"));
    EXPECT_TRUE(praesenter.zelle(8).Locked);
    EXPECT_EQ(hintergrund(8), Hintergrund::Vorgabe);
}

TEST_F(BrettTest, NachAllesLoeschenZeigtDerSchnappschussNochDasAlteBrett) {
    starten();
    brett.ZelleSchreiben(0, QStringLiteral("1"));
    const int vorher = brett.zuege().Anzahl();
    brett.AllesLoeschen();
    EXPECT_EQ(brett.zuege().Anzahl(), vorher);  // the pipeline ran, but recorded nothing
    EXPECT_EQ(brett.gitter().Haeufigkeit()[0], 81);
    brett.ZelleSchreiben(1, QStringLiteral("5"));  // cell 1 held the given 4 before the clear
    EXPECT_EQ(brett.zuege().Zug(brett.zuege().Anzahl() - 1).Alt, QLatin1Char('4'));
    praesenter.menBearbZurueckKlick();
    EXPECT_EQ(praesenter.zelle(1).Text, QStringLiteral("4"));
    praesenter.menBearbZurueckKlick();  // a record from before the clear
    EXPECT_EQ(praesenter.zelle(0).Text, QString());
}
