// The window layout and the keypad places, checked against figures worked out by hand.
#include "window/Anordnung.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const Rechteck& r, std::ostream* os) {
    *os << "{" << r.Left << ", " << r.Top << ", " << r.Width << " x " << r.Height << "}";
}

namespace {

// Every cell of row r and column c lies at (kanten[c-1] horizontally, kanten[r-1] vertically).
void PruefeGitter(const Anordnung& a, const std::array<int, 9>& links, const std::array<int, 9>& oben, int s) {
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(a.txtSudoku[i], (Rechteck{links[i % 9], oben[i / 9], s, s})) << "Zelle " << i;
}

AnordnungsEingabe Eingabe(int p, int q, int s) {
    AnordnungsEingabe e;
    e.TwipsProPixelX = p;
    e.TwipsProPixelY = q;
    e.s = s;
    return e;
}

}  // namespace

// 15 twips per pixel, s = 825, margins 240, check box 375 high.
TEST(FensterAnordnen, BeispielBei15TwipsProPixel) {
    AnordnungsEingabe e = Eingabe(15, 15, 825);
    e.m = 195;
    e.RandLinks = 240;
    e.RandOben = 240;
    e.lblSpalte = NeunMal({136, 240});
    e.lblSpalte[0] = {150, 240};
    e.lblStatistik = {840, 240};
    e.lblMoegliche = {1890, 240};
    e.lblId = {{{3585, 300}, {3600, 300}}};
    e.lstStatistikTopVorher = 240;

    const Anordnung a = FensterAnordnen(e);

    const std::array<int, 9> kanten = {60, 900, 1740, 2625, 3465, 4305, 5190, 6030, 6870};
    PruefeGitter(a, kanten, kanten, 825);
    EXPECT_EQ(a.fraSudoku, (Rechteck{240, 240, 7755, 7755}));

    // Centred on their column / row: 240 + edge + 825\2 - width\2 (or height\2).
    EXPECT_EQ(a.lblSpalte[0], (Rechteck{637, 0, 150, 240}));
    EXPECT_EQ(a.lblSpalte[1], (Rechteck{1484, 0, 136, 240}));
    EXPECT_EQ(a.lblSpalte[8], (Rechteck{7454, 0, 136, 240}));
    EXPECT_EQ(a.lblZeile[0], (Rechteck{0, 592, 240, 240}));
    EXPECT_EQ(a.lblZeile[3], (Rechteck{0, 3157, 240, 240}));
    EXPECT_EQ(a.lblZeile[8], (Rechteck{0, 7402, 240, 240}));

    EXPECT_EQ(a.lstStatistik, (Rechteck{8070, 240, 2970, 3870}));
    EXPECT_EQ(a.lblStatistik, (Rechteck{8070, 0, 840, 240}));
    EXPECT_EQ(a.fraHilfe, (Rechteck{8070, 4425, 2970, 1605}));
    EXPECT_EQ(a.txtHilfe, (Rechteck{0, 0, 2970, 1215}));  // in fraHilfe, its width
    EXPECT_EQ(a.cmdIstOk, (Rechteck{0, 1200, 2970, 375}));
    EXPECT_EQ(a.lblHinweis, (Rechteck{8070, 7470, 3825, 525}));
    EXPECT_EQ(a.lstMoegliche, (Rechteck{11070, 240, 4545, 9120}));
    EXPECT_EQ(a.lblMoegliche, (Rechteck{11070, 0, 1890, 240}));
    EXPECT_EQ(a.chkAusblenden, (Rechteck{11070, 9390, 2175, 375}));
    EXPECT_EQ(a.fraHow, (Rechteck{240, 8070, 5535, 795}));
    // in fraHow, side by side
    EXPECT_EQ(a.optPruefung[0], (Rechteck{120, 360, 1335, 255}));
    EXPECT_EQ(a.optPruefung[1], (Rechteck{1800, 360, 1575, 255}));
    EXPECT_EQ(a.optPruefung[2], (Rechteck{3720, 360, 1695, 255}));
    EXPECT_EQ(a.lblId[0], (Rechteck{240, 8940, 3585, 300}));
    EXPECT_EQ(a.lblId[1], (Rechteck{255, 8955, 3600, 300}));
    EXPECT_EQ(a.cmdTesten, (Rechteck{3900, 8955, 1815, 495}));
    EXPECT_EQ(a.lblMeldung, (Rechteck{8070, 8070, 6345, 1575}));

    EXPECT_EQ(a.FensterBreite, 15720);  // 1048 pixels
    EXPECT_EQ(a.FensterHoehe, 10515);   // 701 pixels, outer
}

// 120 dpi: 12 twips per pixel, s = 660 (55 px); the number labels 252 high, so RandOben = 252.
// Margins 48, cell gap 12, block gap 48.
TEST(FensterAnordnen, Bei12TwipsProPixel) {
    AnordnungsEingabe e = Eingabe(12, 12, 660);
    e.RandLinks = 240;
    e.RandOben = 252;
    e.lblSpalte = NeunMal({144, 252});
    e.lblId = {{{3585, 300}, {3585, 300}}};
    e.lstStatistikTopVorher = 240;

    const Anordnung a = FensterAnordnen(e);

    // 48; +660+12; +660+12; +660+48; ...
    const std::array<int, 9> kanten = {48, 720, 1392, 2100, 2772, 3444, 4152, 4824, 5496};
    PruefeGitter(a, kanten, kanten, 660);
    // 9 * 660 + 2 * 48 margin + 6 * 12 + 2 * 48
    EXPECT_EQ(a.fraSudoku, (Rechteck{240, 252, 6204, 6204}));
    EXPECT_EQ(a.lblSpalte[4], (Rechteck{240 + 2772 + 330 - 72, 0, 144, 252}));
    EXPECT_EQ(a.lblZeile[4].Top, 252 + 2772 + 330 - 120);

    EXPECT_EQ(a.lstStatistik, (Rechteck{6504, 252, 2970, 3870}));  // 240 + 6204 + 5 * 12
    EXPECT_EQ(a.fraHilfe, (Rechteck{6504, 4422, 2970, 1605}));     // 240 + 3870 + 252 + 60
    EXPECT_EQ(a.lblHinweis, (Rechteck{6504, 5931, 3825, 525}));    // 252 + 6204 - 525
    // H0 = 252 + 6204 + 150 * 12 = 8256; list 8256 - 3 * 375
    EXPECT_EQ(a.lstMoegliche, (Rechteck{9498, 252, 4545, 7131}));   // 6504 + 2970 + 24
    EXPECT_EQ(a.chkAusblenden, (Rechteck{9498, 7407, 2175, 375}));  // 252 + 7131 + 24
    EXPECT_EQ(a.fraHow, (Rechteck{240, 6516, 5535, 795}));          // 6204 + 252 + 60
    EXPECT_EQ(a.lblId[0], (Rechteck{240, 7371, 3585, 300}));        // 6516 + 795 + 60
    EXPECT_EQ(a.lblId[1], (Rechteck{252, 7383, 3585, 300}));
    EXPECT_EQ(a.cmdTesten, (Rechteck{3873, 7383, 1815, 495}));  // 252 + 3585 + 36
    EXPECT_EQ(a.lblMeldung, (Rechteck{6504, 6516, 6345, 1575}));
    EXPECT_EQ(a.FensterBreite, 14127);  // 9498 + 4545 + 84
    EXPECT_EQ(a.FensterHoehe, 8382);    // 7407 + 375 + 600
}

// Whole pixels: the corner rounded down, the size to the nearest pixel, never below one.
TEST(FensterAnordnen, InPixeln) {
    struct Fall {
        Rechteck twips;
        int p, q;
        Rechteck pixel;
    };
    const Fall faelle[] = {
        {{8070, 240, 2970, 3870}, 15, 15, {538, 16, 198, 258}},
        {{6504, 252, 2970, 3870}, 12, 12, {542, 21, 248, 323}},  // 247.5 and 322.5 round up
        {{14, 29, 7, 8}, 15, 15, {0, 1, 1, 1}},                  // 7 twips are less than half a pixel
        {{0, 1200, 2970, 375}, 15, 12, {0, 100, 198, 31}},       // 31.25 rounds down
    };
    for (const Fall& f : faelle) EXPECT_EQ(InPixeln(f.twips, f.p, f.q), f.pixel) << f.p << " x " << f.q;
}

// Horizontal gaps count in twips per pixel across, vertical ones in twips per pixel down.
TEST(FensterAnordnen, SpaltenNachXZeilenNachY) {
    const Anordnung a = FensterAnordnen(Eingabe(15, 12, 825));

    const std::array<int, 9> links = {60, 900, 1740, 2625, 3465, 4305, 5190, 6030, 6870};
    const std::array<int, 9> oben = {48, 885, 1722, 2595, 3432, 4269, 5142, 5979, 6816};
    PruefeGitter(a, links, oben, 825);
    EXPECT_EQ(a.fraSudoku, (Rechteck{240, 240, 7755, 7689}));

    EXPECT_EQ(a.lstStatistik.Left, 8070);
    EXPECT_EQ(a.lstMoegliche.Left, 11070);
    EXPECT_EQ(a.fraHilfe.Top, 240 + 3870 + 240 + 60);
    EXPECT_EQ(a.fraHow.Top, 7989);  // 7689 + 240 + 60
    EXPECT_EQ(a.lblId[1].Left, 255);
    EXPECT_EQ(a.lblId[1].Top, 7989 + 795 + 60 + 12);
    EXPECT_EQ(a.cmdTesten.Left, 255 + 3585 + 45);
    EXPECT_EQ(a.lstMoegliche.Height, 8604);  // 240 + 7689 + 1800 - 1125
    EXPECT_EQ(a.chkAusblenden.Top, 240 + 8604 + 24);
    EXPECT_EQ(a.FensterBreite, 15720);
    EXPECT_EQ(a.FensterHoehe, 8868 + 375 + 600);
}

// The note editor is placed from where the statistics list stood before the layout moved it:
// the design's 240 at the first layout, RandOben at every later one.
TEST(FensterAnordnen, NotizeditorUnterDerStatistikVonVorher) {
    AnordnungsEingabe e = Eingabe(12, 12, 660);
    e.RandOben = 252;
    e.lblSpalte = NeunMal({144, 252});

    e.lstStatistikTopVorher = 240;
    EXPECT_EQ(FensterAnordnen(e).fraHilfe.Top, 240 + 3870 + 252 + 60);
    e.lstStatistikTopVorher = 252;
    EXPECT_EQ(FensterAnordnen(e).fraHilfe.Top, 252 + 3870 + 252 + 60);
    EXPECT_EQ(FensterAnordnen(e).lstStatistik.Top, 252);
}

// A list box that keeps to whole lines takes less than asked; the check box and the window follow.
TEST(FensterAnordnen, KuerzereListeNimmtKaestchenUndFensterMit) {
    AnordnungsEingabe e = Eingabe(15, 15, 825);
    int erbeten = 0;
    e.listenHoehe = [&erbeten](int h) {
        erbeten = h;
        return 9030;
    };

    const Anordnung a = FensterAnordnen(e);

    EXPECT_EQ(erbeten, 9120);
    EXPECT_EQ(a.lstMoegliche.Height, 9030);
    EXPECT_EQ(a.chkAusblenden.Top, 240 + 9030 + 30);
    EXPECT_EQ(a.FensterHoehe, 9300 + 375 + 750);
}

TEST(FensterAnordnen, KleineZahlenImDreimaldreiMusterJederZelle) {
    AnordnungsEingabe e = Eingabe(15, 15, 825);
    e.m = 195;
    const Anordnung a = FensterAnordnen(e);

    // Cell 40 (row 5, column 5) lies at 3465, 3465; centre offset 412 - 97, far offset 630.
    struct Fall {
        int ziffer, left, top;
    };
    const Fall faelle[] = {
        {1, 3465, 3465}, {2, 3780, 3465}, {3, 4095, 3465}, {4, 3465, 3780}, {5, 3780, 3780},
        {6, 4095, 3780}, {7, 3465, 4095}, {8, 3780, 4095}, {9, 4095, 4095},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(a.txtKleineZahlen[40 * 9 + f.ziffer - 1], (Rechteck{f.left, f.top, 195, 195}))
            << "Ziffer " << f.ziffer;

    // Every marker stays inside its own cell.
    for (int k = 0; k < 729; ++k) {
        const Rechteck& z = a.txtSudoku[k / 9];
        const Rechteck& mk = a.txtKleineZahlen[k];
        EXPECT_TRUE(mk.Left >= z.Left && mk.Top >= z.Top && mk.Left + mk.Width <= z.Left + z.Width &&
                    mk.Top + mk.Height <= z.Top + z.Height)
            << "Marke " << k;
    }
}

TEST(Tastenfeld, KnoepfeWieEntworfen) {
    const std::pair<int, Rechteck> faelle[] = {
        {0, {0, 0, 375, 375}},
        {1, {390, 0, 375, 375}},
        {2, {780, 0, 375, 375}},
        {3, {0, 390, 375, 375}},
        {4, {390, 390, 375, 375}},
        {5, {780, 390, 375, 375}},
        {6, {0, 780, 375, 375}},
        {7, {390, 780, 375, 375}},
        {8, {780, 780, 375, 375}},
        {9, {0, 1170, 375, 375}},
        {10, {390, 1170, 765, 375}},
        {-1, {}},
        {11, {}},
    };
    for (const auto& [index, erwartet] : faelle) {
        const Rechteck r = TastenfeldKnopf(index);
        EXPECT_EQ(r, erwartet) << "cmdNum(" << index << ")";
        EXPECT_LE(r.Left + r.Width, TastenfeldBreite);
        EXPECT_LE(r.Top + r.Height, TastenfeldHoehe);
    }
}

// Cells from the layouts above; the keypad is 1155 x 1545.
TEST(Tastenfeld, NebenDerZelle) {
    struct Fall {
        const char* wo;
        int zelle;
        Rechteck rechteck;
        int p, q;
        int left, top;
    };
    const Fall faelle[] = {
        // left of the cell, bottom 5 px above the cell's bottom
        {"Zeile 8, Spalte 8", 70, {6030, 6030, 825, 825}, 15, 15, 6030 - 1155 - 75, 6030 + 825 - 1545 - 75},
        // right of the cell, top 5 px below the cell's top
        {"Zeile 3, Spalte 3", 20, {1740, 1740, 825, 825}, 15, 15, 1740 + 825 + 75, 1740 + 75},
        {"Zeile 6, Spalte 6", 50, {4305, 4305, 825, 825}, 15, 15, 5205, 4380},
        {"Zeile 7, Spalte 3", 56, {1740, 5190, 825, 825}, 15, 15, 2640, 5190 + 825 - 1545 - 75},
        {"Zeile 3, Spalte 7", 24, {5190, 1740, 825, 825}, 15, 15, 5190 - 1155 - 75, 1815},
        {"Zeile 9, Spalte 9", 80, {6870, 6816, 825, 825}, 15, 12, 6870 - 1155 - 75, 6816 + 825 - 1545 - 60},
        {"Zeile 1, Spalte 1", 0, {60, 48, 825, 825}, 15, 12, 60 + 825 + 75, 48 + 60},
    };
    for (const Fall& f : faelle) {
        const auto [left, top] = TastenfeldPosition(f.zelle, f.rechteck, TastenfeldBreite, TastenfeldHoehe, f.p, f.q);
        EXPECT_EQ(left, f.left) << f.wo;
        EXPECT_EQ(top, f.top) << f.wo;
    }
}
