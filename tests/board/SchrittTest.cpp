// "Nächster Schritt" on the board, a hint in stages: the place named, the step shown on the grid
// and in a box that asks, the step applied through the one road; what applied strikes are kept for.
#include <gtest/gtest.h>

#include <bitset>
#include <deque>

#include "board/BrettFixture.h"
#include "praesenter/Praesenter.h"
#include "praesenter/Schrittbefehl.h"
#include "praesenter/Schritthinweis.h"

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
    std::deque<Antwort> antworten;  // scripted answers first, then `antwort`
    Antwort Zeigen(const Meldung& m) override {
        gezeigt.push_back(m);
        std::array<Hintergrund, 81> f{};
        for (int i = 0; i < 81; ++i) f[i] = brett->ansicht(i).hintergrund;
        farben.push_back(f);
        marker.push_back(sichtbareMarker(*brett));
        if (m.knoepfe != MeldungsKnoepfe::JaNein) return Antwort::Ok;
        if (antworten.empty()) return antwort;
        const Antwort a = antworten.front();
        antworten.pop_front();
        return a;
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

    // The whole text of the step as its second stage shows it, declined then.
    QString schrittText() {
        meldungen.antworten = {Antwort::Ja, Antwort::Nein};
        praesenter.NaechsterSchrittKlick();
        praesenter.schritt().Zuruecksetzen();
        return meldungen.gezeigt.last().text;
    }

    void aufgabe(const char* ziffern) { brett.AufgabeEintragen(QString::fromLatin1(ziffern)); }
};

const QString Titel = QStringLiteral("Nächster Schritt");

}  // namespace

TEST_F(SchrittTest, BeispielaufgabeZeigtDenSchrittUndTraegtIhnEin) {
    brett.Starten();
    meldungen.antworten = {Antwort::Ja, Antwort::Nein};
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 2);
    EXPECT_EQ(meldungen.gezeigt[0].text, QStringLiteral("Versteckter Single in Block 1.\r\n\r\nMehr zeigen?"));
    const Meldung& m = meldungen.gezeigt[1];
    EXPECT_EQ(m.titel, Titel);
    EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::JaNein);
    EXPECT_EQ(m.vorgabe, Antwort::Ja);
    EXPECT_TRUE(m.gitterFrei) << "the box leaves the grid visible";
    EXPECT_EQ(m.text,
              QStringLiteral("Versteckter Single\r\nIn Block 1 kann die 2 nur in Zeile 1 Spalte 1 stehen.\r\n\r\n"
                             "Schwierigkeit der Aufgabe: leicht\r\n\r\nSchritt ausführen?"));
    // The cell showed the step's target (yellow) while the box was open, and still does.
    EXPECT_EQ(meldungen.farben[1][0], Hintergrund::Schrittziel);
    EXPECT_EQ(meldungen.farben[1][1], Hintergrund::Vorgabe);
    EXPECT_EQ(brett.ansicht(0).hintergrund, Hintergrund::Schrittziel);
    // Light orange: the 2s that keep it from the block's other free cells (row 2, column 3).
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(meldungen.farben[1][i] == Hintergrund::Schrittgrund, i == FeldNr(2, 4) || i == FeldNr(6, 3)) << i;
    EXPECT_EQ(praesenter.zelle(0).Text, QString());
    // The digit it places stands there as a small digit, and only that.
    std::bitset<729> erwartet;
    erwartet[Marker::Index(0, 2)] = true;
    EXPECT_EQ(meldungen.marker[1], erwartet);
    EXPECT_EQ(sichtbareMarker(brett), erwartet);

    // Asked once more: applied, without another box; the grid has its own colours again.
    const int zuegeVorher = brett.zuege().Anzahl();
    praesenter.NaechsterSchrittKlick();
    EXPECT_EQ(meldungen.gezeigt.size(), 2);
    EXPECT_EQ(praesenter.zelle(0).Text, QStringLiteral("2"));
    EXPECT_EQ(brett.ansicht(0).hintergrund, Hintergrund::Frei);
    EXPECT_TRUE(sichtbareMarker(brett).none());
    EXPECT_EQ(brett.zuege().Anzahl(), zuegeVorher + 1) << "taken back with Zurück like a typed digit";
    // The next step builds on it.
    meldungen.antworten = {Antwort::Ja};
    meldungen.antwort = Antwort::Nein;
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 4);
    EXPECT_TRUE(meldungen.gezeigt[3].text.startsWith(
        QStringLiteral("Versteckter Single\r\nIn Block 5 kann die 2 nur in Zeile 4 Spalte 5 stehen.")));
}

namespace {
// One way through the stages on the example task: the answers given to the boxes, one list per use
// of the command, and how it ends.
struct Stufenweg {
    const char* name;
    std::vector<std::vector<Antwort>> benutzungen;
    int kaesten;                 // boxes shown in all
    bool zweiterKastenGezeigt;   // the second box was the step's whole text
    Schrittbefehl::Stufe stufe;  // where the hint stands afterwards
    bool markiert;               // the target cell yellow and its small digit shown
    bool eingetragen;            // the 2 in row 1 column 1
};
}  // namespace

TEST_F(SchrittTest, DieStufenEinesHinweises) {
    using S = Schrittbefehl::Stufe;
    const Antwort Ja = Antwort::Ja, Nein = Antwort::Nein;
    const Stufenweg wege[] = {
        {"Ort genannt, Nein", {{Nein}}, 1, false, S::Ort, false, false},
        {"Ort, dann F8: gezeigt", {{Nein}, {Nein}}, 2, true, S::Gezeigt, true, false},
        {"Ort, F8, F8: angewandt", {{Nein}, {Nein}, {}}, 2, true, S::Keine, false, true},
        {"Mehr zeigen im Kasten", {{Ja, Nein}}, 2, true, S::Gezeigt, true, false},
        {"Ja, Ja: angewandt", {{Ja, Ja}}, 2, true, S::Keine, false, true},
        {"Ort, dann F8 und Ja", {{Nein}, {Ja}}, 2, true, S::Keine, false, true},
    };
    for (const Stufenweg& w : wege) {
        SCOPED_TRACE(w.name);
        brett.Starten();
        meldungen.gezeigt.clear();
        meldungen.farben.clear();
        for (const auto& antworten : w.benutzungen) {
            meldungen.antworten.assign(antworten.begin(), antworten.end());
            praesenter.NaechsterSchrittKlick();
        }
        ASSERT_EQ(meldungen.gezeigt.size(), w.kaesten);
        // Nothing on the grid while the place alone is named.
        EXPECT_EQ(meldungen.farben[0][0], Hintergrund::Frei);
        EXPECT_TRUE(meldungen.gezeigt[0].text.endsWith(QStringLiteral("Mehr zeigen?")));
        if (w.zweiterKastenGezeigt) {
            EXPECT_TRUE(meldungen.gezeigt[1].text.endsWith(QStringLiteral("Schritt ausführen?")));
            EXPECT_EQ(meldungen.farben[1][0], Hintergrund::Schrittziel);
        }
        EXPECT_EQ(praesenter.schritt().AktuelleStufe(), w.stufe);
        EXPECT_EQ(brett.ansicht(0).hintergrund == Hintergrund::Schrittziel, w.markiert);
        EXPECT_EQ(brett.marker().Sichtbar(Marker::Index(0, 2)), w.markiert);
        EXPECT_EQ(praesenter.zelle(0).Text, w.eingetragen ? QStringLiteral("2") : QString());
        praesenter.schritt().Zuruecksetzen();
    }
}

// The board changing, or a press on the grid, ends a hint: the grid as before, the next use names
// the place again.
TEST_F(SchrittTest, EineAenderungBeendetDenHinweis) {
    const std::function<void(Brett&, Praesenter&)> aenderungen[] = {
        [](Brett& b, Praesenter&) { b.ZelleSchreiben(FeldNr(9, 9), QStringLiteral("9")); },
        [](Brett& b, Praesenter&) { b.NeueAufgabe(); },
        [](Brett&, Praesenter& p) { p.MausGedrueckt(FeldNr(5, 5), Praesenter::Maustaste::Links); },
        [](Brett&, Praesenter& p) { p.menKleineZahlenKlick(4); },
    };
    int nr = 0;
    for (const auto& aendern : aenderungen) {
        SCOPED_TRACE(nr++);
        brett.Starten();
        meldungen.antworten = {Antwort::Ja, Antwort::Nein};
        praesenter.NaechsterSchrittKlick();
        ASSERT_EQ(praesenter.schritt().AktuelleStufe(), Schrittbefehl::Stufe::Gezeigt);
        aendern(brett, praesenter);
        EXPECT_EQ(praesenter.schritt().AktuelleStufe(), Schrittbefehl::Stufe::Keine);
        EXPECT_NE(brett.ansicht(0).hintergrund, Hintergrund::Schrittziel);
        EXPECT_FALSE(brett.marker().Sichtbar(Marker::Index(0, 2)));
        meldungen.gezeigt.clear();
        meldungen.antworten = {Antwort::Nein};
        praesenter.NaechsterSchrittKlick();
        ASSERT_FALSE(meldungen.gezeigt.isEmpty());
        EXPECT_NE(meldungen.gezeigt[0].knoepfe == MeldungsKnoepfe::JaNein &&
                      meldungen.gezeigt[0].text.endsWith(QStringLiteral("Schritt ausführen?")),
                  true);
        praesenter.schritt().Zuruecksetzen();
        brett.StrgKleineZahlenLoeschen(AlleZiffern);
    }
}

// Struck candidates are not on the program's list; the next step remembers them, until a digit
// that stood when they were struck goes.
TEST_F(SchrittTest, GestricheneKandidatenGeltenBisEineZugrundeliegendeZifferWeicht) {
    aufgabe("390042060560391240402600093020060430674000020903204600009026304230410906046900002");
    praesenter.NaechsterSchrittKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 2);
    EXPECT_EQ(meldungen.gezeigt[0].text,
              QStringLiteral("Gesperrte Kandidaten (Pointing) in Spalte 3.\r\n\r\nMehr zeigen?"));
    const QString pointing = meldungen.gezeigt[1].text;
    EXPECT_TRUE(pointing.startsWith(QStringLiteral("Gesperrte Kandidaten (Pointing)\r\n"))) << qPrintable(pointing);
    // A step that only strikes asks for that, and says where the struck candidates go missing.
    EXPECT_TRUE(pointing.endsWith(
        QStringLiteral("\r\n\r\nKandidaten streichen? Sie fehlen danach in „Mögliche Einträge“, in den kleinen "
                       "Ziffern und den automatischen Notizen.")))
        << qPrintable(pointing);
    // Yellow where it strikes (row 8, column 3), light orange where it rests (rows 1 and 2).
    EXPECT_EQ(meldungen.farben[1][FeldNr(8, 3)], Hintergrund::Schrittziel);
    EXPECT_EQ(meldungen.farben[1][FeldNr(1, 3)], Hintergrund::Schrittgrund);
    EXPECT_EQ(meldungen.farben[1][FeldNr(2, 3)], Hintergrund::Schrittgrund);
    EXPECT_EQ(brett.gitter().KandidatenBits(FeldNr(8, 3)) & (1u << 7), 1u << 7) << "the grid's own candidates keep it";
    // The 7s concerned as small digits.
    for (int zeile : {1, 2, 8}) EXPECT_TRUE(meldungen.marker[1][Marker::Index(FeldNr(zeile, 3), 7)]) << zeile;
    EXPECT_EQ(meldungen.marker[1].count(), 3u);
    EXPECT_TRUE(sichtbareMarker(brett).none());

    EXPECT_EQ(brett.loesungshilfe().AnzahlGestrichen(), 1);
    EXPECT_NE(schrittText(), pointing);

    // A digit typed and taken away again leaves the struck candidates; a given one that goes
    // takes them along.
    brett.ZelleSchreiben(FeldNr(1, 3), QStringLiteral("7"));
    brett.ZelleSchreiben(FeldNr(1, 3), QString());
    EXPECT_NE(schrittText(), pointing);
    EXPECT_EQ(brett.loesungshilfe().AnzahlGestrichen(), 1);
    brett.ZelleSchreiben(FeldNr(1, 1), QString());
    schrittText();
    EXPECT_EQ(brett.loesungshilfe().AnzahlGestrichen(), 0);
    brett.ZelleSchreiben(FeldNr(1, 1), QStringLiteral("3"));
    EXPECT_EQ(schrittText(), pointing);

    // The markers of 7 the user switched on stay after the step was shown.
    brett.KleineZahlenZeigen(7);
    const std::bitset<729> eigene = sichtbareMarker(brett);
    schrittText();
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
