// Mouse presses, the keypad and the digit markers on the board.
#include "BrettFixture.h"

namespace {
QVector<int> sichtbareMarker(const Brett& b, int ziffer) {
    QVector<int> zellen;
    for (int c = 0; c < 81; ++c)
        if (b.marker().Sichtbar(Marker::Index(c, ziffer))) zellen << c;
    return zellen;
}
}  // namespace

TEST_F(BrettTest, MarkerZeigenWoDieZifferMoeglichIst) {
    // a solved grid with the 5s of cells 0 and 40 and the 6 of cell 3 taken out
    fuellen(Geloest);
    for (int c : {0, 3, 40}) brett.ZelleSchreiben(c, QString());
    praesenter.menKleineZahlenKlick(5);
    EXPECT_EQ(sichtbareMarker(brett, 5), (QVector<int>{0, 40}));
    EXPECT_TRUE(brett.marker().An(5));
    EXPECT_FALSE(praesenter.anzeige().Menue().menKleineZahlen[5]);
    EXPECT_TRUE(praesenter.anzeige().Menue().menKleineZahlenLoeschen[5]);

    // entering the 5 hides that cell's markers and refreshes the 5s everywhere
    praesenter.menKleineZahlenKlick(6);
    ASSERT_TRUE(brett.marker().Sichtbar(Marker::Index(3, 6)));
    brett.ZelleSchreiben(0, QStringLiteral("5"));
    EXPECT_EQ(sichtbareMarker(brett, 5), (QVector<int>{40}));
    brett.ZelleSchreiben(3, QStringLiteral("6"));
    EXPECT_FALSE(brett.marker().Sichtbar(Marker::Index(3, 6)));
    EXPECT_TRUE(sichtbareMarker(brett, 6).isEmpty());

    brett.StrgKleineZahlenLoeschen(5);
    EXPECT_TRUE(sichtbareMarker(brett, 5).isEmpty());
    EXPECT_FALSE(brett.marker().An(5));
    EXPECT_TRUE(praesenter.anzeige().Menue().menKleineZahlen[5]);
}

TEST_F(BrettTest, AlleMarkerUndDieEintraegeMitIndexZehn) {
    starten();
    praesenter.menKleineZahlenKlick(AlleZiffern);
    for (int c = 0; c < 81; ++c)
        for (int d = 1; d <= 9; ++d)
            ASSERT_EQ(brett.marker().Sichtbar(Marker::Index(c, d)), brett.gitter().Kandidaten(c).Moeglich[d]) << c << d;
    EXPECT_FALSE(praesenter.anzeige().Menue().menKleineZahlen[10]);
    EXPECT_TRUE(praesenter.anzeige().Menue().menKleineZahlenLoeschen[10]);
    brett.StrgKleineZahlenLoeschen(3);  // single digits leave the entries with index 10 alone
    EXPECT_FALSE(praesenter.anzeige().Menue().menKleineZahlen[10]);
    EXPECT_TRUE(praesenter.anzeige().Menue().menKleineZahlenLoeschen[10]);
    brett.StrgKleineZahlenLoeschen(10);
    for (int k = 0; k < 729; ++k) ASSERT_FALSE(brett.marker().Sichtbar(k));
    EXPECT_TRUE(praesenter.anzeige().Menue().menKleineZahlen[10]);
    EXPECT_FALSE(praesenter.anzeige().Menue().menKleineZahlenLoeschen[10]);
}

TEST_F(BrettTest, RechtsklickSetztDieEintraegeDesPopups) {
    starten();
    EXPECT_TRUE(praesenter.MausGedrueckt(0, Praesenter::Maustaste::Rechts));
    EXPECT_EQ(brett.stand().AktuellesFeld, 0);
    EXPECT_EQ(hintergrund(0), Hintergrund::Angeklickt);
    EXPECT_EQ(praesenter.anzeige().Menue().mensichtbarkeitStreichen, QStringLiteral("Nicht verfügbar"));
    EXPECT_FALSE(praesenter.anzeige().Menue().mensichtbarkeitStreichenEnabled);
    EXPECT_EQ(praesenter.anzeige().Menue().menSichtbarkeitKleineZahlen, QStringLiteral("Kleine Zahlen eintragen"));

    brett.ZelleSchreiben(FeldNr(2, 1), QStringLiteral("6"));
    EXPECT_TRUE(praesenter.MausGedrueckt(FeldNr(2, 1), Praesenter::Maustaste::Rechts));
    EXPECT_EQ(hintergrund(0), Hintergrund::Frei);  // the earlier yellow is gone
    EXPECT_EQ(praesenter.anzeige().Menue().mensichtbarkeitStreichen, QStringLiteral("Wo ist die 6 nicht möglich?"));
    EXPECT_TRUE(praesenter.anzeige().Menue().mensichtbarkeitStreichenEnabled);
    EXPECT_FALSE(praesenter.MausGedrueckt(5, Praesenter::Maustaste::Links));
    EXPECT_EQ(hintergrund(FeldNr(2, 1)), Hintergrund::Frei);
}

TEST_F(BrettTest, WoIstDieZifferNichtMoeglich) {
    // Two 4s: cell 1 (row 1, column 2) and cell 40 (row 5, column 5); a 7 in cell 3 (row 1)
    // and a 2 in cell 80, outside every row, column and block of a 4.
    brett.ZelleSchreiben(1, QStringLiteral("4"));
    brett.ZelleSchreiben(40, QStringLiteral("4"));
    brett.ZelleSchreiben(3, QStringLiteral("7"));
    brett.ZelleSchreiben(80, QStringLiteral("2"));
    brett.ZelleSchreiben(FeldNr(5, 2), QStringLiteral("9"));  // in column 2 and row 5
    praesenter.MausGedrueckt(40, Praesenter::Maustaste::Rechts);
    praesenter.mensichtbarkeitStreichenKlick();

    EXPECT_EQ(hintergrund(1), Hintergrund::Ziffer);
    EXPECT_EQ(hintergrund(40), Hintergrund::Ziffer);
    EXPECT_EQ(hintergrund(3), Hintergrund::Ziffer);  // its own orange comes after the 4 of cell 1
    EXPECT_EQ(hintergrund(80), Hintergrund::Ziffer);
    EXPECT_EQ(hintergrund(FeldNr(5, 2)), Hintergrund::Gestrichen);  // the 4 of cell 40 comes later
    EXPECT_EQ(hintergrund(FeldNr(9, 2)), Hintergrund::Gestrichen);  // empty, column of a 4
    EXPECT_EQ(hintergrund(FeldNr(6, 6)), Hintergrund::Gestrichen);  // empty, block of a 4
    EXPECT_EQ(hintergrund(FeldNr(9, 9)), Hintergrund::Ziffer);
    EXPECT_EQ(hintergrund(FeldNr(8, 8)), Hintergrund::Frei);  // here the 4 can go

    praesenter.MausGedrueckt(0, Praesenter::Maustaste::Links);  // the next press resets the colours
    for (int i = 0; i < 81; ++i) ASSERT_EQ(hintergrund(i), Hintergrund::Frei) << i;
}

TEST_F(BrettTest, TastenfeldWirktAufDieAktuelleZelle) {
    starten();
    praesenter.MausGedrueckt(0, Praesenter::Maustaste::Mitte);
    EXPECT_TRUE(praesenter.anzeige().TastenfeldSichtbar());
    EXPECT_EQ(praesenter.anzeige().TastenfeldZelle(), 0);
    brett.FokusErhalten(10);  // another cell is clicked meanwhile
    praesenter.cmdNumKlick(Praesenter::Tastenknopf::Fuenf);
    EXPECT_EQ(praesenter.zelle(10).Text, QStringLiteral("5"));
    EXPECT_EQ(praesenter.zelle(0).Text, QString());
    EXPECT_FALSE(praesenter.anzeige().TastenfeldSichtbar());

    // "C" on an empty cell with no digit ever cleared: nothing, no markers
    praesenter.MausInput(11);
    praesenter.cmdNumKlick(Praesenter::Tastenknopf::C);
    EXPECT_EQ(brett.stand().AktuelleZahl, 0);
    EXPECT_FALSE(brett.marker().An(5));

    // "C" on a cell holding 5 remembers the 5 and refreshes its shown markers
    praesenter.menKleineZahlenKlick(5);
    ASSERT_FALSE(brett.marker().Sichtbar(Marker::Index(10, 5)));
    praesenter.MausInput(10);
    praesenter.cmdNumKlick(Praesenter::Tastenknopf::C);
    EXPECT_EQ(brett.stand().AktuelleZahl, 5);
    EXPECT_EQ(praesenter.zelle(10).Text, QString());
    EXPECT_TRUE(brett.marker().Sichtbar(Marker::Index(10, 5)));

    // every button on a given cell beeps, "ESC" too, and closes the keypad
    for (Praesenter::Tastenknopf knopf :
         {Praesenter::Tastenknopf::Eins, Praesenter::Tastenknopf::C, Praesenter::Tastenknopf::ESC}) {
        praesenter.MausInput(1);
        praesenter.cmdNumKlick(knopf);
        EXPECT_FALSE(praesenter.anzeige().TastenfeldSichtbar());
    }
    EXPECT_EQ(klang.piepser, 3);
    EXPECT_EQ(praesenter.zelle(1).Text, QStringLiteral("4"));
}

TEST_F(BrettTest, GeleerteZelleHoltVersteckteMarkerDerAktuellenZahlZurueck) {
    starten();
    brett.ZelleSchreiben(10, QStringLiteral("5"));
    praesenter.MausInput(10);
    praesenter.cmdNumKlick(Praesenter::Tastenknopf::C);  // AktuelleZahl becomes 5; its markers were never shown
    EXPECT_TRUE(brett.marker().An(5));
    EXPECT_TRUE(brett.marker().Sichtbar(Marker::Index(10, 5)));
    brett.StrgKleineZahlenLoeschen(5);
    brett.ZelleSchreiben(11, QStringLiteral("1"));
    brett.ZelleSchreiben(11, QString());  // emptying any cell brings them back
    EXPECT_TRUE(brett.marker().An(5));
    EXPECT_TRUE(brett.marker().Sichtbar(Marker::Index(10, 5)));
}

TEST_F(BrettTest, PfeiltastenLaufenInZeileUndSpalteUm) {
    struct Fall {
        int von;
        Praesenter::Pfeil pfeil;
        int nach;
    } faelle[] = {
        {FeldNr(5, 1), Praesenter::Pfeil::Links, FeldNr(5, 9)},
        {FeldNr(5, 9), Praesenter::Pfeil::Rechts, FeldNr(5, 1)},
        {FeldNr(1, 4), Praesenter::Pfeil::Hoch, FeldNr(9, 4)},
        {FeldNr(9, 4), Praesenter::Pfeil::Runter, FeldNr(1, 4)},
        {FeldNr(5, 5), Praesenter::Pfeil::Rechts, FeldNr(5, 6)},
        {FeldNr(5, 5), Praesenter::Pfeil::Hoch, FeldNr(4, 5)},
    };
    for (auto f : faelle) {
        praesenter.PfeilTaste(f.von, f.pfeil);
        EXPECT_EQ(brett.stand().AktuellesFeld, f.nach) << f.von;
    }
}

TEST_F(BrettTest, TastenfeldAufDemFeldMitDemFokusLaesstDenNotizEditorOffen) {
    starten();
    brett.FokusErhalten(10);
    praesenter.menSichtbarkeitNotizenKlick();
    ASSERT_EQ(brett.notizen().EditorFeld(), 10);
    // "T" or the middle button on the cell that holds the focus: the focus does not move.
    praesenter.MausInput(10);
    EXPECT_TRUE(praesenter.anzeige().TastenfeldSichtbar());
    EXPECT_EQ(brett.notizen().EditorFeld(), 10);
    praesenter.MausGedrueckt(10, Praesenter::Maustaste::Mitte);
    EXPECT_EQ(brett.notizen().EditorFeld(), 10);
    // Once the focus went elsewhere (into the note box, say), the cell gets it back: the editor closes.
    brett.FokusVerloren(10);
    praesenter.MausInput(10);
    EXPECT_EQ(brett.notizen().EditorFeld(), -1);
    EXPECT_EQ(brett.stand().AktuellesFeld, 10);
}
