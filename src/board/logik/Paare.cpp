// Patterns of cells with the same two candidates: the Remote Pair (a chain of such cells, each
// seeing the next, whose digits alternate) and the W-Wing (two such cells joined through a
// conjugate pair of one of their digits).
#include <QStringList>

#include "board/logik/Suche.h"

namespace Logik::Suche {

namespace {
QStringList zellNamen(const std::vector<int>& zellen) {
    QStringList namen;
    for (int z : zellen) namen << ZellName(z);
    return namen;
}
}  // namespace

Ergebnis RemotePair(const Raster& r) {
    for (int start = 0; start < 81; ++start) {
        const unsigned paar = r.Kandidaten(start);
        if (Anzahl(paar) != 2) continue;
        // Walk from the start along cells with the same pair; the path to each cell is kept so
        // the text can name the chain.
        std::array<int, 81> vorgaenger, tiefe;
        tiefe.fill(-1);
        tiefe[start] = 0;
        vorgaenger[start] = -1;
        std::vector<int> folge{start};
        for (size_t n = 0; n < folge.size(); ++n)
            for (int b : Raster::Nachbarn(folge[n]))
                if (r.Kandidaten(b) == paar && tiefe[b] < 0) {
                    tiefe[b] = tiefe[folge[n]] + 1;
                    vorgaenger[b] = folge[n];
                    folge.push_back(b);
                }
        // An end three or five links away carries the other digit of the pair than the start;
        // shorter ones are naked pairs or XY-Wings.
        for (int ende : folge) {
            if (tiefe[ende] < 3 || tiefe[ende] % 2 == 0) continue;
            Schritt s{Technik::RemotePair, {}, {}, {}, {}};
            for (int d = 1; d <= 9; ++d)
                if (paar & (1u << d))
                    for (const Kandidat& k : SiehtAlle(r, {start, ende}, d))
                        if (tiefe[k.zelle] < 0 || r.Kandidaten(k.zelle) != paar) s.streichungen.push_back(k);
            if (s.streichungen.empty()) continue;
            std::vector<int> kette;
            for (int z = ende; z >= 0; z = vorgaenger[z]) kette.insert(kette.begin(), z);
            for (size_t n = 0; n < kette.size(); ++n)
                for (int d = 1; d <= 9; ++d)
                    if (paar & (1u << d)) s.muster.push_back({kette[n], d, int(n % 2)});
            s.beschreibung = QStringLiteral(
                                 "%1 haben alle nur %2 und sehen jeweils die nächste; ihre Ziffern wechseln sich "
                                 "ab. %3 und %4 tragen also verschiedene Ziffern, und beide Ziffern fallen in den "
                                 "Zellen weg, die beide sehen. Zu streichen: %5.")
                                 .arg(Aufzaehlung(zellNamen(kette)), ZiffernListe(paar), ZellName(start),
                                      ZellName(ende), StreichListe(s.streichungen));
            return s;
        }
    }
    return std::nullopt;
}

Ergebnis WWing(const Raster& r) {
    for (int p = 0; p < 81; ++p) {
        const unsigned paar = r.Kandidaten(p);
        if (Anzahl(paar) != 2) continue;
        for (int q = p + 1; q < 81; ++q) {
            if (r.Kandidaten(q) != paar || Raster::Sehen(p, q)) continue;
            for (int w = 0; w < 2; ++w) {
                // x: the digit of the conjugate pair; y: the other, which goes.
                const int x = w == 0 ? std::countr_zero(paar) : 31 - std::countl_zero(paar);
                const int y = w == 0 ? 31 - std::countl_zero(paar) : std::countr_zero(paar);
                const std::vector<Kandidat> weg = SiehtAlle(r, {p, q}, y);
                if (weg.empty()) continue;
                for (int e = 0; e < 27; ++e) {
                    const unsigned plaetze = Plaetze(r, e, x);
                    if (Anzahl(plaetze) != 2) continue;
                    const int a = Raster::EinheitZellen(e)[std::countr_zero(plaetze)];
                    const int b = Raster::EinheitZellen(e)[31 - std::countl_zero(plaetze)];
                    for (int dreh = 0; dreh < 2; ++dreh) {
                        const int ap = dreh == 0 ? a : b, bq = dreh == 0 ? b : a;
                        if (ap == p || ap == q || bq == p || bq == q) continue;
                        if (!Raster::Sehen(ap, p) || !Raster::Sehen(bq, q)) continue;
                        Schritt s{Technik::WWing, {}, {}, weg, {}};
                        s.muster = {{p, x, 0}, {p, y, 1}, {q, x, 0}, {q, y, 1}, {ap, x, 0}, {bq, x, 0}};
                        s.beschreibung =
                            QStringLiteral(
                                "%1 und %2 haben beide nur %3. In %4 steht die %5 nur in %6 und %7, die %1 und "
                                "%2 sehen; eine von beiden trägt die %5, also trägt %1 oder %2 die %8. Sie fällt "
                                "in den Zellen weg, die beide sehen. Zu streichen: %9.")
                                .arg(ZellName(p), ZellName(q), ZiffernListe(paar), EinheitName(e))
                                .arg(x)
                                .arg(ZellName(ap), ZellName(bq))
                                .arg(y)
                                .arg(StreichListe(s.streichungen));
                        return s;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace Logik::Suche
