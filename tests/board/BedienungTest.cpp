// Mouse presses, the keypad and the digit markers on the board.
#include "BrettFixture.h"

namespace {
QVector<int> sichtbareMarker(const Brett& b, int ziffer) {
    QVector<int> zellen;
    for (int c = 0; c < 81; ++c)
        if (b.marker().Sichtbar(Brett::MarkerIndex(c, ziffer))) zellen << c;
    return zellen;
}
}  // namespace

TEST_F(BrettTest, MarkerZeigenWoDieZifferMoeglichIst) {
    // a solved grid with the 5s of cells 0 and 40 and the 6 of cell 3 taken out
    fuellen(Geloest);
    for (int c : {0, 3, 40}) brett.ZelleSchreiben(c, QString());
    brett.menKleineZahlenKlick(5);
    EXPECT_EQ(sichtbareMarker(brett, 5), (QVector<int>{0, 40}));
    EXPECT_TRUE(brett.marker().An(5));
    EXPECT_FALSE(brett.Menue().menKleineZahlen[5]);
    EXPECT_TRUE(brett.Menue().menKleineZahlenLoeschen[5]);

    // entering the 5 hides that cell's markers and refreshes the 5s everywhere
    brett.menKleineZahlenKlick(6);
    ASSERT_TRUE(brett.marker().Sichtbar(Brett::MarkerIndex(3, 6)));
    brett.ZelleSchreiben(0, QStringLiteral("5"));
    EXPECT_EQ(sichtbareMarker(brett, 5), (QVector<int>{40}));
    brett.ZelleSchreiben(3, QStringLiteral("6"));
    EXPECT_FALSE(brett.marker().Sichtbar(Brett::MarkerIndex(3, 6)));
    EXPECT_TRUE(sichtbareMarker(brett, 6).isEmpty());

    brett.StrgKleineZahlenLoeschen(5);
    EXPECT_TRUE(sichtbareMarker(brett, 5).isEmpty());
    EXPECT_FALSE(brett.marker().An(5));
    EXPECT_TRUE(brett.Menue().menKleineZahlen[5]);
}

TEST_F(BrettTest, AlleMarkerUndDieEintraegeMitIndexZehn) {
    starten();
    brett.menKleineZahlenKlick(AlleZiffern);
    for (int c = 0; c < 81; ++c)
        for (int d = 1; d <= 9; ++d)
            ASSERT_EQ(brett.marker().Sichtbar(Brett::MarkerIndex(c, d)), brett.gitter().Kandidaten(c).Moeglich[d])
                << c << d;
    EXPECT_FALSE(brett.Menue().menKleineZahlen[10]);
    EXPECT_TRUE(brett.Menue().menKleineZahlenLoeschen[10]);
    brett.StrgKleineZahlenLoeschen(3);  // single digits leave the entries with index 10 alone
    EXPECT_FALSE(brett.Menue().menKleineZahlen[10]);
    EXPECT_TRUE(brett.Menue().menKleineZahlenLoeschen[10]);
    brett.StrgKleineZahlenLoeschen(10);
    for (int k = 0; k < 729; ++k) ASSERT_FALSE(brett.marker().Sichtbar(k));
    EXPECT_TRUE(brett.Menue().menKleineZahlen[10]);
    EXPECT_FALSE(brett.Menue().menKleineZahlenLoeschen[10]);
}

TEST_F(BrettTest, RechtsklickSetztDieEintraegeDesPopups) {
    starten();
    EXPECT_TRUE(brett.MausGedrueckt(0, Brett::Maustaste::Rechts));
    EXPECT_EQ(brett.AktuellesFeld(), 0);
    EXPECT_EQ(brett.zelle(0).BackColor, Farbe::Gelb);
    EXPECT_EQ(brett.Menue().mensichtbarkeitStreichen, QStringLiteral("Nicht verfügbar"));
    EXPECT_FALSE(brett.Menue().mensichtbarkeitStreichenEnabled);
    EXPECT_EQ(brett.Menue().menSichtbarkeitKleineZahlen, QStringLiteral("Kleine Zahlen eintragen"));

    brett.ZelleSchreiben(FeldNr(2, 1), QStringLiteral("6"));
    EXPECT_TRUE(brett.MausGedrueckt(FeldNr(2, 1), Brett::Maustaste::Rechts));
    EXPECT_EQ(brett.zelle(0).BackColor, Farbe::Weiss);  // the earlier yellow is gone
    EXPECT_EQ(brett.Menue().mensichtbarkeitStreichen, QStringLiteral("Wo ist die 6 nicht möglich?"));
    EXPECT_TRUE(brett.Menue().mensichtbarkeitStreichenEnabled);
    EXPECT_FALSE(brett.MausGedrueckt(5, Brett::Maustaste::Links));
    EXPECT_EQ(brett.zelle(FeldNr(2, 1)).BackColor, Farbe::Weiss);
}

TEST_F(BrettTest, WoIstDieZifferNichtMoeglich) {
    // Two 4s: cell 1 (row 1, column 2) and cell 40 (row 5, column 5); a 7 in cell 3 (row 1)
    // and a 2 in cell 80, outside every row, column and block of a 4.
    brett.ZelleSchreiben(1, QStringLiteral("4"));
    brett.ZelleSchreiben(40, QStringLiteral("4"));
    brett.ZelleSchreiben(3, QStringLiteral("7"));
    brett.ZelleSchreiben(80, QStringLiteral("2"));
    brett.ZelleSchreiben(FeldNr(5, 2), QStringLiteral("9"));  // in column 2 and row 5
    brett.MausGedrueckt(40, Brett::Maustaste::Rechts);
    brett.mensichtbarkeitStreichenKlick();

    EXPECT_EQ(brett.zelle(1).BackColor, Farbe::Orange);
    EXPECT_EQ(brett.zelle(40).BackColor, Farbe::Orange);
    EXPECT_EQ(brett.zelle(3).BackColor, Farbe::Orange);  // its own orange comes after the 4 of cell 1
    EXPECT_EQ(brett.zelle(80).BackColor, Farbe::Orange);
    EXPECT_EQ(brett.zelle(FeldNr(5, 2)).BackColor, Farbe::Hellorange);  // the 4 of cell 40 comes later
    EXPECT_EQ(brett.zelle(FeldNr(9, 2)).BackColor, Farbe::Hellorange);  // empty, column of a 4
    EXPECT_EQ(brett.zelle(FeldNr(6, 6)).BackColor, Farbe::Hellorange);  // empty, block of a 4
    EXPECT_EQ(brett.zelle(FeldNr(9, 9)).BackColor, Farbe::Orange);
    EXPECT_EQ(brett.zelle(FeldNr(8, 8)).BackColor, Farbe::Weiss);  // here the 4 can go

    brett.MausGedrueckt(0, Brett::Maustaste::Links);  // the next press resets the colours
    for (int i = 0; i < 81; ++i) ASSERT_EQ(brett.zelle(i).BackColor, Farbe::Weiss) << i;
}

TEST_F(BrettTest, TastenfeldWirktAufDieAktuelleZelle) {
    starten();
    brett.MausGedrueckt(0, Brett::Maustaste::Mitte);
    EXPECT_TRUE(brett.TastenfeldSichtbar());
    EXPECT_EQ(brett.TastenfeldZelle(), 0);
    brett.FokusErhalten(10);  // another cell is clicked meanwhile
    brett.cmdNumKlick(Brett::Tastenknopf::Fuenf);
    EXPECT_EQ(brett.zelle(10).Text, QStringLiteral("5"));
    EXPECT_EQ(brett.zelle(0).Text, QString());
    EXPECT_FALSE(brett.TastenfeldSichtbar());

    // "C" on an empty cell with no digit ever cleared: nothing, no markers
    brett.MausInput(11);
    brett.cmdNumKlick(Brett::Tastenknopf::C);
    EXPECT_EQ(brett.AktuelleZahl(), 0);
    EXPECT_FALSE(brett.marker().An(5));

    // "C" on a cell holding 5 remembers the 5 and refreshes its shown markers
    brett.menKleineZahlenKlick(5);
    ASSERT_FALSE(brett.marker().Sichtbar(Brett::MarkerIndex(10, 5)));
    brett.MausInput(10);
    brett.cmdNumKlick(Brett::Tastenknopf::C);
    EXPECT_EQ(brett.AktuelleZahl(), 5);
    EXPECT_EQ(brett.zelle(10).Text, QString());
    EXPECT_TRUE(brett.marker().Sichtbar(Brett::MarkerIndex(10, 5)));

    // every button on a given cell beeps, "ESC" too, and closes the keypad
    for (Brett::Tastenknopf knopf : {Brett::Tastenknopf::Eins, Brett::Tastenknopf::C, Brett::Tastenknopf::ESC}) {
        brett.MausInput(1);
        brett.cmdNumKlick(knopf);
        EXPECT_FALSE(brett.TastenfeldSichtbar());
    }
    EXPECT_EQ(klang.piepser, 3);
    EXPECT_EQ(brett.zelle(1).Text, QStringLiteral("4"));
}

TEST_F(BrettTest, GeleerteZelleHoltVersteckteMarkerDerAktuellenZahlZurueck) {
    starten();
    brett.ZelleSchreiben(10, QStringLiteral("5"));
    brett.MausInput(10);
    brett.cmdNumKlick(Brett::Tastenknopf::C);  // AktuelleZahl becomes 5; its markers were never shown
    EXPECT_TRUE(brett.marker().An(5));
    EXPECT_TRUE(brett.marker().Sichtbar(Brett::MarkerIndex(10, 5)));
    brett.StrgKleineZahlenLoeschen(5);
    brett.ZelleSchreiben(11, QStringLiteral("1"));
    brett.ZelleSchreiben(11, QString());  // emptying any cell brings them back
    EXPECT_TRUE(brett.marker().An(5));
    EXPECT_TRUE(brett.marker().Sichtbar(Brett::MarkerIndex(10, 5)));
}

TEST_F(BrettTest, PfeiltastenLaufenInZeileUndSpalteUm) {
    struct Fall {
        int von;
        Brett::Pfeil pfeil;
        int nach;
    } faelle[] = {
        {FeldNr(5, 1), Brett::Pfeil::Links, FeldNr(5, 9)},  {FeldNr(5, 9), Brett::Pfeil::Rechts, FeldNr(5, 1)},
        {FeldNr(1, 4), Brett::Pfeil::Hoch, FeldNr(9, 4)},   {FeldNr(9, 4), Brett::Pfeil::Runter, FeldNr(1, 4)},
        {FeldNr(5, 5), Brett::Pfeil::Rechts, FeldNr(5, 6)}, {FeldNr(5, 5), Brett::Pfeil::Hoch, FeldNr(4, 5)},
    };
    for (auto f : faelle) {
        brett.PfeilTaste(f.von, f.pfeil);
        EXPECT_EQ(brett.AktuellesFeld(), f.nach) << f.von;
    }
}

TEST_F(BrettTest, TastenfeldAufDemFeldMitDemFokusLaesstDenNotizEditorOffen) {
    starten();
    brett.FokusErhalten(10);
    brett.menSichtbarkeitNotizenKlick();
    ASSERT_EQ(brett.NotizEditorFeld(), 10);
    // "T" or the middle button on the cell that holds the focus: the focus does not move.
    brett.MausInput(10);
    EXPECT_TRUE(brett.TastenfeldSichtbar());
    EXPECT_EQ(brett.NotizEditorFeld(), 10);
    brett.MausGedrueckt(10, Brett::Maustaste::Mitte);
    EXPECT_EQ(brett.NotizEditorFeld(), 10);
    // Once the focus went elsewhere (into the note box, say), the cell gets it back: the editor closes.
    brett.FokusVerloren(10);
    brett.MausInput(10);
    EXPECT_EQ(brett.NotizEditorFeld(), -1);
    EXPECT_EQ(brett.AktuellesFeld(), 10);
}
