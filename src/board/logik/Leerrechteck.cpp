// The Empty Rectangle: in a block a digit's places lie on one row and one column of it. One of
// that row's or that column's cells holds the digit, so together with a conjugate pair outside
// the block it removes the digit from one cell.
#include "board/logik/Suche.h"

namespace Logik::Suche {

Ergebnis EmptyRectangle(const Raster& r) {
    for (int d = 1; d <= 9; ++d)
        for (int b = 0; b < 9; ++b) {
            const int band = b / 3, stapel = b % 3;
            std::vector<int> zellen;
            for (int z : Raster::EinheitZellen(18 + b))
                if (r.Hat(z, d)) zellen.push_back(z);
            if (zellen.size() < 2) continue;
            for (int zeile = band * 3; zeile < band * 3 + 3; ++zeile)
                for (int spalte = stapel * 3; spalte < stapel * 3 + 3; ++spalte) {
                    bool aufKreuz = true, nurZeile = true, nurSpalte = true;
                    for (int z : zellen) {
                        aufKreuz = aufKreuz && (z / 9 == zeile || z % 9 == spalte);
                        nurZeile = nurZeile && z / 9 == zeile;
                        nurSpalte = nurSpalte && z % 9 == spalte;
                    }
                    if (!aufKreuz || nurZeile || nurSpalte) continue;
                    // art 0: a conjugate pair in a column outside the block, one end on the
                    // cross's row; art 1: in a row, one end on the cross's column.
                    for (int art = 0; art < 2; ++art)
                        for (int l = 0; l < 9; ++l) {
                            if (art == 0 ? l / 3 == stapel : l / 3 == band) continue;
                            const int einheit = art == 0 ? 9 + l : l;
                            const unsigned plaetze = Plaetze(r, einheit, d);
                            if (Anzahl(plaetze) != 2) continue;
                            const auto& linie = Raster::EinheitZellen(einheit);
                            const int a = linie[std::countr_zero(plaetze)], c = linie[31 - std::countl_zero(plaetze)];
                            for (int dreh = 0; dreh < 2; ++dreh) {
                                const int p = dreh == 0 ? a : c, q = dreh == 0 ? c : a;
                                const bool pAufKreuz = art == 0 ? p / 9 == zeile : p % 9 == spalte;
                                const bool qAusserhalb = art == 0 ? q / 27 != band : q % 9 / 3 != stapel;
                                if (!pAufKreuz || !qAusserhalb) continue;
                                const int ziel = art == 0 ? q / 9 * 9 + spalte : zeile * 9 + q % 9;
                                if (!r.Hat(ziel, d)) continue;
                                Schritt s{Technik::EmptyRectangle, {}, {}, {{ziel, d}}, {}};
                                for (int z : zellen) s.muster.push_back({z, d, 0});
                                s.muster.push_back({p, d, 1});
                                s.muster.push_back({q, d, 1});
                                s.beschreibung =
                                    QStringLiteral(
                                        "In %1 steht die %2 nur in %3 und %4. In %5 hat sie nur die Plätze %6 und "
                                        "%7. Trüge %8 die %2, so nicht %7, also %6; dann bliebe ihr in %1 nur %9, "
                                        "und die sieht %8. Zu streichen: %10.")
                                        .arg(EinheitName(18 + b))
                                        .arg(d)
                                        .arg(EinheitName(zeile), EinheitName(9 + spalte), EinheitName(einheit),
                                             ZellName(p), ZellName(q), ZellName(ziel),
                                             art == 0 ? EinheitName(9 + spalte) : EinheitName(zeile))
                                        .arg(StreichListe(s.streichungen));
                                return s;
                            }
                        }
                }
        }
    return std::nullopt;
}

}  // namespace Logik::Suche
