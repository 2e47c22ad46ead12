// The generator: its search with checks of the test's own in place of the solver and the rating,
// so that what it takes away and when it stops is known exactly; and with the real solver and
// rating, a task of every level over a number of seeds.
#include "board/Erzeuger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <set>
#include <vector>
#include "board/Loeser.h"
#include "board/logik/Logik.h"

namespace {

int Vorgaben(const Erzeuger::Ziffern& z) {
    int n = 0;
    for (const auto d : z) n += d != 0;
    return n;
}

// Every row, column and block holds each digit once.
bool IstGueltigesGitter(const Erzeuger::Ziffern& g) {
    for (int einheit = 0; einheit < 9; ++einheit) {
        int zeile = 0, spalte = 0, block = 0;
        for (int k = 0; k < 9; ++k) {
            zeile |= 1 << g[einheit * 9 + k];
            spalte |= 1 << g[k * 9 + einheit];
            block |= 1 << g[(einheit / 3 * 3 + k / 3) * 9 + einheit % 3 * 3 + k % 3];
        }
        if (zeile != 0x3FE || spalte != 0x3FE || block != 0x3FE) return false;
    }
    return true;
}

// What no renaming of digits, no moving of rows within a band or of bands, of columns within a
// stack or of stacks, and no transposition changes: over all 27 triples of rows (the three digits
// a row has in one block), how many pairs share no digit, one, two or three; the same for
// columns; the two counts sorted.
std::multiset<std::array<int, 4>> Dreiergestalt(const Erzeuger::Ziffern& g) {
    std::multiset<std::array<int, 4>> gestalt;
    for (int art = 0; art < 2; ++art) {
        std::vector<unsigned> mengen;
        for (int linie = 0; linie < 9; ++linie)
            for (int teil = 0; teil < 3; ++teil) {
                unsigned menge = 0;
                for (int k = teil * 3; k < teil * 3 + 3; ++k)
                    menge |= 1u << g[art == 0 ? linie * 9 + k : k * 9 + linie];
                mengen.push_back(menge);
            }
        std::array<int, 4> paare{};
        for (size_t i = 0; i < mengen.size(); ++i)
            for (size_t j = i + 1; j < mengen.size(); ++j) ++paare[std::popcount(mengen[i] & mengen[j])];
        gestalt.insert(paare);
    }
    return gestalt;
}

}  // namespace

// The grids come from all valid grids, not from one grid renamed and shuffled: the tasks of two
// seeds have solutions that no renaming and no moving of lines turns into each other, and the
// grids of many seeds take many shapes.
TEST(Erzeuger, LoesungenSindNichtEinGitterUmbenannt) {
    const std::atomic<bool> weiter = false;
    const Erzeuger::Pruefungen pruefungen = Erzeuger::StandardPruefungen();
    std::vector<Erzeuger::Ziffern> loesungen;
    for (std::uint64_t saat : {11u, 12u}) {
        const auto aufgabe = Erzeuger::Erzeugen(int(Logik::Stufe::Leicht), saat, pruefungen, weiter);
        ASSERT_TRUE(aufgabe.has_value());
        Loeser::Aufgabe loesung{};
        ASSERT_EQ(Loeser::Zaehlen(*aufgabe, loesung), 1);
        loesungen.push_back(loesung);
    }
    EXPECT_NE(Dreiergestalt(loesungen[0]), Dreiergestalt(loesungen[1]));
    std::set<std::multiset<std::array<int, 4>>> gestalten;
    for (std::uint64_t saat = 0; saat < 50; ++saat) gestalten.insert(Dreiergestalt(Erzeuger::VollesGitter(saat)));
    EXPECT_GT(gestalten.size(), 10u);
}

TEST(Erzeuger, VolleGitterSindGueltigUndVerschieden) {
    std::set<Erzeuger::Ziffern> gesehen;
    for (std::uint64_t saat = 0; saat < 200; ++saat) {
        const Erzeuger::Ziffern g = Erzeuger::VollesGitter(saat);
        ASSERT_TRUE(IstGueltigesGitter(g)) << Erzeuger::AlsText(g).toStdString();
        gesehen.insert(g);
    }
    EXPECT_GT(gesehen.size(), 190u);
    EXPECT_EQ(Erzeuger::VollesGitter(7), Erzeuger::VollesGitter(7));
}

TEST(Erzeuger, NimmtWegBisEindeutigkeitOderStufeEsVerbieten) {
    const std::atomic<bool> weiter = false;
    // "Unique" down to 50 givens; the level grows by one per ten empty cells.
    const Erzeuger::Pruefungen pruefungen{[](const Erzeuger::Ziffern& z) { return Vorgaben(z) >= 50 ? 1 : 2; },
                                          [](const Erzeuger::Ziffern& z) { return (81 - Vorgaben(z)) / 10; }};
    for (int stufe = 0; stufe <= 3; ++stufe) {
        SCOPED_TRACE(stufe);
        const auto a = Erzeuger::Erzeugen(stufe, 42, pruefungen, weiter);
        ASSERT_TRUE(a.has_value());
        // As many cells emptied as the level allows (at most 31, by the uniqueness).
        EXPECT_EQ(Vorgaben(*a), std::max(50, 81 - (stufe * 10 + 9)));
        EXPECT_EQ(Erzeuger::Erzeugen(stufe, 42, pruefungen, weiter), a);  // the same seed, the same task
    }
    // A level the search can never reach (4: 40 empty cells would lose uniqueness) runs until
    // it is cancelled; a cancelled search gives nothing.
    const std::atomic<bool> abgebrochen = true;
    EXPECT_FALSE(Erzeuger::Erzeugen(4, 42, pruefungen, abgebrochen).has_value());
}

TEST(Erzeuger, JedeStufeGibtEineEindeutigeAufgabeGenauDieserStufe) {
    const std::atomic<bool> weiter = false;
    const Erzeuger::Pruefungen pruefungen = Erzeuger::StandardPruefungen();
    const struct {
        Logik::Stufe stufe;
        int laeufe;
    } faelle[] = {{Logik::Stufe::Leicht, 4},
                  {Logik::Stufe::Mittel, 4},
                  {Logik::Stufe::Schwer, 3},
                  {Logik::Stufe::SehrSchwer, 2},
                  {Logik::Stufe::Extrem, 1}};
    for (const auto& f : faelle) {
        for (int lauf = 0; lauf < f.laeufe; ++lauf) {
            SCOPED_TRACE(Logik::StufeName(f.stufe).toStdString() + " #" + std::to_string(lauf));
            const auto aufgabe = Erzeuger::Erzeugen(int(f.stufe), 1000 + lauf, pruefungen, weiter);
            ASSERT_TRUE(aufgabe.has_value());
            const QString text = Erzeuger::AlsText(*aufgabe);
            EXPECT_EQ(Loeser::Loesen(text).Anzahl, 1) << text.toStdString();
            const auto raster = Logik::Raster::AusText(text);
            ASSERT_TRUE(raster.has_value());
            EXPECT_EQ(Logik::Loesen(*raster, true).stufe, f.stufe) << text.toStdString();
            // Far fewer givens than the full grid: the search took away what it could.
            EXPECT_LE(Vorgaben(*aufgabe), 40);
        }
    }
}
