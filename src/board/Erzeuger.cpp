// The search for a new task of a chosen level.
#include "board/Erzeuger.h"

#include "board/Loeser.h"
#include "board/logik/Logik.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace Erzeuger {

namespace {

// Fills the cells from `zelle` on, each with the digits its row, column and block still allow, in
// a random order; steps back when a cell has none left.
bool fuellen(Ziffern& gitter, int zelle, std::array<unsigned, 27>& belegt, std::mt19937_64& zufall) {
    if (zelle == 81) return true;
    const int zeile = zelle / 9, spalte = 9 + zelle % 9, block = 18 + zelle / 27 * 3 + zelle % 9 / 3;
    std::array<int, 9> ziffern{};
    std::iota(ziffern.begin(), ziffern.end(), 1);
    std::shuffle(ziffern.begin(), ziffern.end(), zufall);
    for (const int d : ziffern) {
        const unsigned bit = 1u << d;
        if ((belegt[zeile] | belegt[spalte] | belegt[block]) & bit) continue;
        belegt[zeile] |= bit, belegt[spalte] |= bit, belegt[block] |= bit;
        gitter[zelle] = std::uint8_t(d);
        if (fuellen(gitter, zelle + 1, belegt, zufall)) return true;
        belegt[zeile] &= ~bit, belegt[spalte] &= ~bit, belegt[block] &= ~bit;
    }
    gitter[zelle] = 0;
    return false;
}

}  // namespace

Ziffern VollesGitter(std::uint64_t saat) {
    // Any valid grid can come out: every cell is filled at random from what the grid allows, and
    // a dead end is undone.
    std::mt19937_64 zufall(saat);
    Ziffern gitter{};
    std::array<unsigned, 27> belegt{};
    fuellen(gitter, 0, belegt, zufall);
    return gitter;
}

std::optional<Ziffern> Erzeugen(int stufe, std::uint64_t saat, const Pruefungen& pruefungen,
                                const std::atomic<bool>& abbrechen) {
    std::mt19937_64 zufall(saat);
    std::array<int, 81> reihenfolge{};
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    while (!abbrechen.load(std::memory_order_relaxed)) {
        Ziffern aufgabe = VollesGitter(zufall());
        std::shuffle(reihenfolge.begin(), reihenfolge.end(), zufall);
        for (const int feld : reihenfolge) {
            if (abbrechen.load(std::memory_order_relaxed)) return std::nullopt;
            Ziffern weniger = aufgabe;
            weniger[feld] = 0;
            if (pruefungen.anzahlLoesungen(weniger) != 1) continue;
            if (pruefungen.stufe(weniger) > stufe) continue;  // would be harder than asked
            aufgabe = weniger;
        }
        if (pruefungen.stufe(aufgabe) == stufe) return aufgabe;
    }
    return std::nullopt;
}

Pruefungen StandardPruefungen() {
    return {[](const Ziffern& z) {
                Loeser::Aufgabe loesung{};
                return Loeser::Zaehlen(z, loesung);
            },
            [](const Ziffern& z) {
                const std::optional<Logik::Raster> raster = Logik::Raster::AusText(AlsText(z));
                return int(raster ? Logik::Loesen(*raster, true).stufe : Logik::Stufe::ZuSchwer);
            }};
}

QString AlsText(const Ziffern& ziffern) {
    QString text(81, QLatin1Char('0'));
    for (int i = 0; i < 81; ++i) text[i] = QChar(u'0' + ziffern[i]);
    return text;
}

}  // namespace Erzeuger
