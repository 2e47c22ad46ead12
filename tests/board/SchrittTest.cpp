// "Nächster Schritt" on the board: the step shown in a box that asks, on the grid while the box is
// open, applied on "Ja" through the one road, left on "Nein"; what applied strikes are kept for.
#include <gtest/gtest.h>

#include <bitset>

#include "board/BrettFixture.h"
#include "praesenter/Praesenter.h"

namespace {

std::bitset<729> sichtbareMarker(const Brett& brett) {
    std::bitset<729> b;
    for (int k = 0; k < 729; ++k) b[k] = brett.marker().Sichtbar(k);
    return b;
}

// Answers as told and notes the cells' colours and the shown markers while its box is open.
struct FarbenMeldungen : Meldungsdienst {
    const Brett* brett = nullptr;
    QVector<Meldung> gezeigt;
    QVector<std::array<Hintergrund, 81>> farben;  // what each background stood for
    QVector<std::bitset<729>> marker;
    Antwort antwort = Antwort::Ja;
    Antwort Zeigen(const Meldung& m) override {
        gezeigt.push_back(m);
        std::array<Hintergrund, 81> f{};
        for (int i = 0; i < 81; ++i) f[i] = brett->ansicht(i).hintergrund;
        farben.push_back(f);
        marker.push_back(sichtbareMarker(*brett));
        return m.knoepfe == MeldungsKnoepfe::JaNein ? antwort : Antwort::Ok;
    }
};

class SchrittTest : public ::testing::Test {
protected:
    SchrittTest() : brett(TestStartwerte()), praesenter(brett, {&meldungen, &klang, &tip}) { meldungen.brett = &brett; }
    FarbenMeldungen meldungen;
    FakeKlang klang;
    FakeTip tip;
    Brett brett;
    Praesenter praesenter;

    void aufgabe(const char* ziffern) {
        brett.AufgabeAusText(QString::fromLatin1(ziffern));
        brett.AufgabeEintragen();
    }
};

const QString Titel = QStringLiteral("Nächster Schritt");

}  // namespace

TEST_F(SchrittTest, BeispielaufgabeJaTraegtDieZifferEinNeinLaesstAlles) {
    brett.Starten();
    meldungen.antwort = Antwort::Nein;
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    const Meldung& m = meldungen.gezeigt[0];
    EXPECT_EQ(m.titel, Titel);
    EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::JaNein);
    EXPECT_EQ(m.vorgabe, Antwort::Ja);
    EXPECT_TRUE(m.gitterFrei) << "the box leaves the grid visible";
    EXPECT_EQ(m.text,
              QStringLiteral("Versteckter Single\r\nIn Block 1 kann die 2 nur in Zeile 1 Spalte 1 stehen.\r\n\r\n"
                             "Schwierigkeit der Aufgabe: leicht\r\n\r\nSchritt ausführen?"));
    // While the box was open the cell showed the step's target (yellow); afterwards the grid has its own colours again.
    EXPECT_EQ(meldungen.farben[0][0], Hintergrund::Schrittziel);
    EXPECT_EQ(meldungen.farben[0][1], Hintergrund::Vorgabe);
    // Light orange: the 2s that keep it from the block's other free cells (row 2, column 3).
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(meldungen.farben[0][i] == Hintergrund::Schrittgrund, i == FeldNr(2, 4) || i == FeldNr(6, 3)) << i;
    EXPECT_EQ(brett.ansicht(0).hintergrund, Hintergrund::Frei);
    EXPECT_EQ(praesenter.zelle(0).Text, QString());
    // The digit it places stood there as a small digit while the box was open, and only that.
    std::bitset<729> erwartet;
    erwartet[Marker::Index(0, 2)] = true;
    EXPECT_EQ(meldungen.marker[0], erwartet);
    EXPECT_TRUE(sichtbareMarker(brett).none());

    meldungen.antwort = Antwort::Ja;
    const int zuegeVorher = brett.zuege().Anzahl();
    praesenter.NaechsterSchrittKlick();
    EXPECT_EQ(praesenter.zelle(0).Text, QStringLiteral("2"));
    EXPECT_EQ(brett.ansicht(0).hintergrund, Hintergrund::Frei);
    EXPECT_EQ(brett.zuege().Anzahl(), zuegeVorher + 1) << "taken back with Zurück like a typed digit";
    // The next step builds on it.
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 3);
    EXPECT_TRUE(meldungen.gezeigt[2].text.startsWith(
        QStringLiteral("Versteckter Single\r\nIn Block 5 kann die 2 nur in Zeile 4 Spalte 5 stehen.")));
}

// Struck candidates are not on the program's list; the next step remembers them, until a digit
// that stood when they were struck goes.
TEST_F(SchrittTest, GestricheneKandidatenGeltenBisEineZugrundeliegendeZifferWeicht) {
    aufgabe("390042060560391240402600093020060430674000020903204600009026304230410906046900002");
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    const QString pointing = meldungen.gezeigt[0].text;
    EXPECT_TRUE(pointing.startsWith(QStringLiteral("Gesperrte Kandidaten (Pointing)\r\n"))) << qPrintable(pointing);
    // A step that only strikes asks for that, and says where the struck candidates are kept.
    EXPECT_TRUE(
        pointing.endsWith(QStringLiteral("\r\n\r\nKandidaten streichen? „Nächster Schritt“ merkt sich das; "
                                         "die Liste „Mögliche Einträge“ bleibt, wie sie ist.")))
        << qPrintable(pointing);
    // Yellow where it strikes (row 8, column 3), light orange where it rests (rows 1 and 2).
    EXPECT_EQ(meldungen.farben[0][FeldNr(8, 3)], Hintergrund::Schrittziel);
    EXPECT_EQ(meldungen.farben[0][FeldNr(1, 3)], Hintergrund::Schrittgrund);
    EXPECT_EQ(meldungen.farben[0][FeldNr(2, 3)], Hintergrund::Schrittgrund);
    EXPECT_EQ(brett.gitter().KandidatenBits(FeldNr(8, 3)) & (1u << 7), 1u << 7) << "the list stays as it is";
    // The 7s concerned as small digits.
    for (int zeile : {1, 2, 8}) EXPECT_TRUE(meldungen.marker[0][Marker::Index(FeldNr(zeile, 3), 7)]) << zeile;
    EXPECT_EQ(meldungen.marker[0].count(), 3u);
    EXPECT_TRUE(sichtbareMarker(brett).none());

    EXPECT_EQ(brett.loesungshilfe().AnzahlGestrichen(), 1);
    meldungen.antwort = Antwort::Nein;
    praesenter.NaechsterSchrittKlick();
    EXPECT_NE(meldungen.gezeigt[1].text, pointing);

    // A digit typed and taken away again leaves the struck candidates; a given one that goes
    // takes them along.
    brett.ZelleSchreiben(FeldNr(1, 3), QStringLiteral("7"));
    brett.ZelleSchreiben(FeldNr(1, 3), QString());
    praesenter.NaechsterSchrittKlick();
    EXPECT_NE(meldungen.gezeigt[2].text, pointing);
    EXPECT_EQ(brett.loesungshilfe().AnzahlGestrichen(), 1);
    brett.ZelleSchreiben(FeldNr(1, 1), QString());
    praesenter.NaechsterSchrittKlick();
    EXPECT_EQ(brett.loesungshilfe().AnzahlGestrichen(), 0);
    brett.ZelleSchreiben(FeldNr(1, 1), QStringLiteral("3"));
    praesenter.NaechsterSchrittKlick();
    EXPECT_EQ(meldungen.gezeigt[4].text, pointing);

    // The markers of 7 the user switched on stay after the step's box.
    brett.KleineZahlenZeigen(7);
    const std::bitset<729> eigene = sichtbareMarker(brett);
    meldungen.antwort = Antwort::Nein;
    praesenter.NaechsterSchrittKlick();
    EXPECT_EQ(sichtbareMarker(brett), eigene);
}

TEST_F(SchrittTest, VollesBrettUndKeinAnsatzWerdenGesagt) {
    brett.Starten();
    brett.AllesLoeschen();
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_EQ(meldungen.gezeigt[0].titel, Titel);
    EXPECT_EQ(meldungen.gezeigt[0].knoepfe, MeldungsKnoepfe::Ok);
    EXPECT_EQ(meldungen.gezeigt[0].text,
              QStringLiteral("Mit den Techniken, die das Programm kennt, geht es hier nicht weiter."));

    aufgabe("342761589675489231918523764187246395426395178593817426761952843254638917839174652");
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 2);
    EXPECT_EQ(meldungen.gezeigt[1].text, QStringLiteral("Das Sudoku ist schon ausgefüllt."));
}

// A wrong digit on the board is named before any step is built on it; a board that has no
// solution left is said so.
TEST_F(SchrittTest, FalscheZifferWirdZuerstGenannt) {
    brett.Starten();
    brett.ZelleSchreiben(FeldNr(1, 1), QStringLiteral("1"));  // the solution has 2 there
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_EQ(meldungen.gezeigt[0].text,
              QStringLiteral("In Zeile 1 Spalte 1 steht eine Ziffer, die nicht zur Lösung passt.\r\n"
                             "Ein Schritt lässt sich erst bauen, wenn sie berichtigt ist."));
    EXPECT_EQ(meldungen.gezeigt[0].knoepfe, MeldungsKnoepfe::Ok);
    EXPECT_EQ(praesenter.zelle(0).Text, QStringLiteral("1"));

    // Without a task: two 5 in one row leave the board no solution.
    brett.AllesLoeschen();
    brett.ZelleSchreiben(0, QStringLiteral("5"));
    brett.ZelleSchreiben(8, QStringLiteral("5"));
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 2);
    EXPECT_EQ(meldungen.gezeigt[1].text,
              QStringLiteral("Das Brett hat so keine Lösung: Eine der Ziffern passt nicht."));
}
