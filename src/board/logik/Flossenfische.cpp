// Finned and sashimi fish: an X-Wing, Swordfish or Jellyfish whose base lines hold the digit in a
// few more cells of one block (the fin). Either the fin holds the digit, or the fish stands; so a
// cell of the cover lines that also sees every fin cell loses the digit. Sashimi: without the fin
// a base line would keep only one place.
#include <QStringList>

#include "board/logik/Suche.h"

namespace Logik::Suche {

namespace {
QString nummern(unsigned bits) {
    QStringList teile;
    for (int k = 0; k < 9; ++k)
        if (bits & (1u << k)) teile << QString::number(k + 1);
    return Aufzaehlung(teile);
}
int blockVon(int zelle) { return zelle / 27 * 3 + zelle % 9 / 3; }
constexpr const char* FischNamen[] = {"X-Wing", "Swordfish", "Jellyfish"};
}  // namespace

Ergebnis Flossenfisch(const Raster& r, int groesse) {
    for (int d = 1; d <= 9; ++d)
        for (int art = 0; art < 2; ++art) {  // base rows, or base columns
            const int basis = art == 0 ? 0 : 9;
            auto zelle = [art](int linie, int pos) { return art == 0 ? linie * 9 + pos : pos * 9 + linie; };
            std::array<unsigned, 9> plaetze{};
            unsigned passend = 0;
            for (int l = 0; l < 9; ++l) {
                plaetze[l] = Plaetze(r, basis + l, d);
                if (plaetze[l]) passend |= 1u << l;
            }
            for (unsigned wahl = 1; wahl < 512; ++wahl) {
                if (Anzahl(wahl) != groesse || (wahl & ~passend)) continue;
                unsigned alle = 0;
                for (int l = 0; l < 9; ++l)
                    if (wahl & (1u << l)) alle |= plaetze[l];
                if (Anzahl(alle) <= groesse) continue;                            // a plain fish, or none
                for (unsigned decke = alle; decke; decke = (decke - 1) & alle) {  // the subsets of alle
                    if (Anzahl(decke) != groesse) continue;
                    // The fin: the base lines' places outside the cover lines, all in one block.
                    std::vector<int> flosse;
                    bool sashimi = false, jedeLinie = true;
                    for (int l = 0; l < 9; ++l) {
                        if (!(wahl & (1u << l))) continue;
                        const int drin = Anzahl(plaetze[l] & decke);
                        jedeLinie = jedeLinie && drin > 0;
                        sashimi = sashimi || drin == 1;
                        for (int k = 0; k < 9; ++k)
                            if (plaetze[l] & ~decke & (1u << k)) flosse.push_back(zelle(l, k));
                    }
                    if (!jedeLinie || flosse.empty()) continue;
                    const int block = blockVon(flosse[0]);
                    bool einBlock = true;
                    for (int f : flosse) einBlock = einBlock && blockVon(f) == block;
                    if (!einBlock) continue;
                    Schritt s{Technik(int(sashimi ? Technik::SashimiXWing : Technik::FinnedXWing) + 2 * (groesse - 2)),
                              {},
                              {},
                              {},
                              {}};
                    for (int k = 0; k < 9; ++k) {
                        if (!(decke & (1u << k))) continue;
                        for (int l = 0; l < 9; ++l) {
                            const int z = zelle(l, k);
                            if (!r.Hat(z, d)) continue;
                            if (wahl & (1u << l))
                                s.muster.push_back({z, d, 0});
                            else if (blockVon(z) == block)
                                s.streichungen.push_back({z, d});
                        }
                    }
                    if (s.streichungen.empty()) continue;
                    QStringList flossenNamen;
                    for (int f : flosse) {
                        s.muster.push_back({f, d, 1});
                        flossenNamen << ZellName(f);
                    }
                    const QString basisWort = art == 0 ? QStringLiteral("Zeilen") : QStringLiteral("Spalten");
                    const QString deckWort = art == 0 ? QStringLiteral("Spalten") : QStringLiteral("Zeilen");
                    s.beschreibung =
                        QStringLiteral(
                            "In den %1 %2 steht die %3 nur in den %4 %5 und in %6 (der Flosse). Ohne die Flosse "
                            "wäre es ein %7; also trägt die Flosse die %3, oder die %3 fällt im Rest dieser %4 weg. "
                            "Wo beides gilt, in den Zellen dieser %4, die die Flosse sehen, fällt sie weg. Zu "
                            "streichen: %8.")
                            .arg(basisWort, nummern(wahl))
                            .arg(d)
                            .arg(deckWort, nummern(decke), Aufzaehlung(flossenNamen),
                                 QLatin1String(FischNamen[groesse - 2]), StreichListe(s.streichungen));
                    return s;
                }
            }
        }
    return std::nullopt;
}

}  // namespace Logik::Suche
