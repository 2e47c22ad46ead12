// The grid's neighbourhood and its analysis, against the rules written out cell by cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "board/Gitter.h"

namespace {
bool Nachbarn(int a, int b) {
    const int ra = ZeileVon(a), ca = SpalteVon(a), rb = ZeileVon(b), cb = SpalteVon(b);
    return ra == rb || ca == cb || (BlockStart(ra) == BlockStart(rb) && BlockStart(ca) == BlockStart(cb));
}
}  // namespace

TEST(Gitter, ZeileSpalteUndBlockSindDieNachbarschaftEinerZelle) {
    for (int i = 0; i < 81; ++i) {
        std::set<int> besucht;
        for (int e : Gitter::Einheiten(i)) {
            const auto& zellen = Gitter::EinheitZellen(e);
            EXPECT_EQ(std::set<int>(zellen.begin(), zellen.end()).size(), 9u) << "Einheit " << e;
            EXPECT_NE(std::find(zellen.begin(), zellen.end(), i), zellen.end()) << i;
            besucht.insert(zellen.begin(), zellen.end());
        }
        for (int j = 0; j < 81; ++j) EXPECT_EQ(besucht.count(j) == 1, Nachbarn(i, j)) << i << "/" << j;
    }
}

// Random texts written, overwritten and cleared: candidates, conflicts and counts always agree
// with a count over the 81 texts.
TEST(Gitter, AnalyseStimmtNachJederAenderungMitDemBrettUeberein) {
    const char* texte[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "a", "12"};
    std::mt19937 zufall(12);
    Gitter g;
    for (int schritt = 0; schritt < 3000; ++schritt) {
        const int i = int(zufall() % 81);
        g.SetzeText(i, QString::fromLatin1(texte[zufall() % 13]));
        g.KandidatenBerechnen();

        std::array<int, 10> haeufigkeit{};
        for (int j = 0; j < 81; ++j) ++haeufigkeit[Gitter::IstGefuellt(g.Text(j)) ? g.Text(j).toInt() : 0];
        ASSERT_EQ(g.Haeufigkeit(), haeufigkeit) << schritt;
        for (int j = 0; j < 81; ++j) {
            const int d = g.Wert(j);
            ASSERT_EQ(d, Gitter::IstGefuellt(g.Text(j)) ? g.Text(j).toInt() : 0);
            std::array<bool, 10> da{};
            bool konflikt = false;
            for (int k = 0; k < 81; ++k) {
                if (k == j || !Nachbarn(j, k)) continue;
                da[g.Wert(k)] = true;
                konflikt |= d && g.Wert(k) == d;
            }
            ASSERT_EQ(g.Konflikt(j), konflikt) << schritt << " Feld " << j;
            const FeldKandidaten& k = g.Kandidaten(j);
            int anzahl = 0;
            for (int z = 1; z <= 9; ++z) {
                ASSERT_EQ(k.Moeglich[z], !d && !da[z]) << schritt << " Feld " << j << " Ziffer " << z;
                anzahl += k.Moeglich[z];
            }
            ASSERT_EQ(k.Anzahl, d ? -1 : anzahl) << schritt << " Feld " << j;
        }
    }
}
