// The main window's layout and the keypad's places, computed in twips without any widget.
#include "window/Anordnung.h"

#include <algorithm>

#include "board/Adressen.h"

namespace {

// Cell positions inside fraSudoku along one direction: a margin of 4 pixels, 1 pixel between the
// cells of a block, 4 pixels between blocks. The frame's black shows through as grid lines.
std::array<int, 9> zellKanten(int s, int px) {
    std::array<int, 9> kante{};
    kante[0] = 4 * px;
    for (int i = 1; i < 9; ++i) kante[i] = kante[i - 1] + s + (i % 3 == 0 ? 4 * px : px);
    return kante;
}

}  // namespace

Anordnung FensterAnordnen(const AnordnungsEingabe& e) {
    const int s = e.s;
    const int m = e.m;
    const int p = e.TwipsProPixelX;
    const int q = e.TwipsProPixelY;
    Anordnung a;

    // Columns step horizontally, rows vertically: the two may differ in twips.
    const std::array<int, 9> links = zellKanten(s, p);
    const std::array<int, 9> oben = zellKanten(s, q);
    for (int i = 0; i < AnzahlZellen; ++i) a.txtSudoku[i] = {links[SpalteVon(i) - 1], oben[ZeileVon(i) - 1], s, s};

    a.fraSudoku = {e.RandLinks, e.RandOben, links[8] + s + 4 * p, oben[8] + s + 4 * q};
    const Rechteck& fra = a.fraSudoku;

    // Provisional outer window height; the list of possible entries is sized from it.
    const int h0 = e.lblSpalte[0].Height + fra.Height + 150 * q;

    // Number labels centred on their column / row.
    for (int i = 0; i < 9; ++i) {
        const Groesse& sp = e.lblSpalte[i];
        a.lblSpalte[i] = {e.RandLinks + links[i] + s / 2 - sp.Width / 2, 0, sp.Width, sp.Height};
        const Groesse& ze = e.lblZeile[i];
        a.lblZeile[i] = {0, e.RandOben + oben[i] + s / 2 - ze.Height / 2, ze.Width, ze.Height};
    }

    a.lstStatistik = {e.RandLinks + fra.Width + 5 * p, fra.Top, e.lstStatistik.Width, e.lstStatistik.Height};
    const Rechteck& stat = a.lstStatistik;
    a.lblStatistik = {stat.Left, 0, e.lblStatistik.Width, e.lblStatistik.Height};

    // The note editor goes below the statistics list as it stood before this layout moved it.
    a.fraHilfe = {stat.Left, e.lstStatistikTopVorher + stat.Height + e.RandOben + 5 * q, stat.Width, e.fraHilfeHoehe};

    // The note editor over the frame's width, its button below it, overlapping its last line.
    a.txtHilfe = {0, 0, a.fraHilfe.Width, 1215};
    a.cmdIstOk = {0, 1200, a.fraHilfe.Width, 375};

    // Hint line with its bottom level with the grid's.
    a.lblHinweis = {stat.Left, fra.Top + fra.Height - e.lblHinweis.Height, e.lblHinweis.Width, e.lblHinweis.Height};

    const int erbeten = h0 - 3 * e.chkAusblenden.Height;
    const int listenHoehe = e.listenHoehe ? e.listenHoehe(erbeten) : erbeten;
    a.lstMoegliche = {stat.Left + stat.Width + 2 * p, stat.Top, e.lstMoeglicheBreite, listenHoehe};
    const Rechteck& moe = a.lstMoegliche;
    a.lblMoegliche = {moe.Left, 0, e.lblMoegliche.Width, e.lblMoegliche.Height};
    a.chkAusblenden = {moe.Left, moe.Top + moe.Height + 2 * q, e.chkAusblenden.Width, e.chkAusblenden.Height};

    a.fraHow = {e.RandLinks, fra.Height + e.lblSpalte[0].Height + 5 * q, e.fraHow.Width, e.fraHow.Height};
    const Rechteck& how = a.fraHow;
    a.optPruefung = {{{120, 360, 1335, 255}, {1800, 360, 1575, 255}, {3720, 360, 1695, 255}}};

    // Credit line with a grey copy one pixel lower and further right, the button beside the copy.
    a.lblId[0] = {e.RandLinks, how.Top + how.Height + 5 * q, e.lblId[0].Width, e.lblId[0].Height};
    a.lblId[1] = {a.lblId[0].Left + p, a.lblId[0].Top + q, e.lblId[1].Width, e.lblId[1].Height};
    a.cmdTesten = {a.lblId[1].Left + a.lblId[1].Width + 3 * p, a.lblId[1].Top, e.cmdTesten.Width, e.cmdTesten.Height};

    a.lblMeldung = {stat.Left, how.Top, e.lblMeldung.Width, e.lblMeldung.Height};

    // Markers in a 3 x 3 pattern per cell: digits 1 2 3 along the top, 7 8 9 along the bottom.
    const std::array<int, 3> versatz = {0, s / 2 - m / 2, s - m};
    for (int k = 0; k < AnzahlMarker; ++k) {
        const Rechteck& zelle = a.txtSudoku[k / 9];
        const int zeile = (k % 9) / 3;
        const int spalte = (k % 9) % 3;
        a.txtKleineZahlen[k] = {zelle.Left + versatz[spalte], zelle.Top + versatz[zeile], m, m};
    }

    a.FensterBreite = moe.Left + moe.Width + 7 * p;
    a.FensterHoehe = a.chkAusblenden.Top + a.chkAusblenden.Height + 50 * q;
    return a;
}

Rechteck InPixeln(const Rechteck& r, int p, int q) {
    return {r.Left / p, r.Top / q, std::max(1, (r.Width + p / 2) / p), std::max(1, (r.Height + q / 2) / q)};
}

Rechteck TastenfeldKnopf(int index) {
    constexpr int raster = 390;
    constexpr int seite = 375;
    if (index >= 0 && index <= 8) return {index % 3 * raster, index / 3 * raster, seite, seite};
    if (index == 9) return {0, 3 * raster, seite, seite};
    if (index == 10) return {raster, 3 * raster, 765, seite};
    return {};
}

std::pair<int, int> TastenfeldPosition(int zelle, Rechteck zellRechteck, int breite, int hoehe, int p, int q) {
    const Rechteck& z = zellRechteck;
    const int top = ZeileVon(zelle) >= 7 ? z.Top + z.Height - hoehe - 5 * q : z.Top + 5 * q;
    const int left = SpalteVon(zelle) >= 7 ? z.Left - breite - 5 * p : z.Left + z.Width + 5 * p;
    return {left, top};
}
