// The cell popup after a right click, the digit markers, and the colouring of where a digit
// can no longer go.
#include <QFrame>
#include <QImage>
#include <QScreen>
#include <cstdlib>

#include "FensterFixture.h"

namespace {
using PopupUndMarker = FensterTest;

bool gleicheEinheit(int a, int b) {
    return ZeileVon(a) == ZeileVon(b) || SpalteVon(a) == SpalteVon(b) ||
           (BlockStart(ZeileVon(a)) == BlockStart(ZeileVon(b)) && BlockStart(SpalteVon(a)) == BlockStart(SpalteVon(b)));
}

TEST_F(PopupUndMarker, RechtsklickMarkiertDasFeldUndBeschriftetDasPopup) {
    QAction* streichen = eintrag("mensichtbarkeitStreichen");
    QMenu* kleineZahlen = f->menSichtbarkeit()->findChild<QMenu*>(QStringLiteral("menSichtbarkeitKleineZahlen"));
    ASSERT_TRUE(streichen && kleineZahlen);

    klick(0, Qt::RightButton);  // empty
    EXPECT_EQ(brett().stand().AktuellesFeld, 0);
    EXPECT_EQ(hintergrund(0), Farben::Gelb);
    EXPECT_EQ(streichen->text(), "Nicht verfügbar");
    EXPECT_FALSE(streichen->isEnabled());
    EXPECT_EQ(kleineZahlen->title(), "Kleine Zahlen eintragen");
    for (const char* name :
         {"menSichtbarkeitNotizen", "menSichtbarkeitNotizenAutomatisch", "menSichtbarkeitAlleNotizenAutomatisch",
          "menSichtbarkeitNotizLoeschen", "menSichtbarkeitNotizenLoeschen"})
        EXPECT_TRUE(eintrag(name)->isEnabled()) << name;

    klick(3, Qt::RightButton);  // the task's 6
    EXPECT_EQ(brett().stand().AktuellesFeld, 3);
    EXPECT_EQ(hintergrund(3), Farben::Gelb);
    EXPECT_EQ(hintergrund(0), Farben::Weiss);  // the earlier highlight is gone
    EXPECT_EQ(streichen->text(), "Wo ist die 6 nicht möglich?");
    EXPECT_TRUE(streichen->isEnabled());

    tippe(0, '1');  // a digit of the user's own counts as well
    klick(0, Qt::RightButton);
    EXPECT_EQ(streichen->text(), "Wo ist die 1 nicht möglich?");
    EXPECT_TRUE(streichen->isEnabled());
    EXPECT_EQ(hintergrund(3), Farben::Hellgrau);

    klick(0, Qt::LeftButton);  // any press resets the backgrounds
    EXPECT_EQ(hintergrund(0), Farben::Weiss);
    EXPECT_EQ(klang.piepser, 0);
}

// In the example task 5 can go into exactly these cells.
const QList<int> FuenfMoeglich = {6, 8, 10, 11, 15, 17, 35, 55, 56, 57, 64, 65, 66};

TEST_F(PopupUndMarker, WoIstFuenfMoeglichZeigtKleineFuenfenInDerZellmitte) {
    f->menKleineZahlen(5)->trigger();

    EXPECT_EQ(markerZellen(5), FuenfMoeglich);
    EXPECT_EQ(sichtbareMarker(), FuenfMoeglich.size());
    for (int k = 0; k < 729; ++k)
        ASSERT_EQ(f->txtKleineZahlen(k)->isVisible(), brett().marker().Sichtbar(k)) << "Marker " << k;
    EXPECT_FALSE(f->menKleineZahlen(5)->isEnabled());
    EXPECT_TRUE(f->menKleineZahlenLoeschen(5)->isEnabled());

    // The small 5 sits centred in its cell and in front of it; 1 and 9 take the corners.
    const QRect feld = zelle(10)->geometry();
    const QRect fuenf = marker(10, 5)->geometry();
    EXPECT_EQ(marker(10, 5)->text(), "5");
    EXPECT_TRUE(feld.contains(fuenf));
    EXPECT_LE(std::abs(fuenf.center().x() - feld.center().x()), 1);
    EXPECT_LE(std::abs(fuenf.center().y() - feld.center().y()), 1);
    EXPECT_LT(fuenf.width(), feld.width() / 2);
    EXPECT_EQ(f->fraSudoku()->childAt(fuenf.center()), marker(10, 5));
    EXPECT_EQ(marker(10, 1)->geometry().topLeft(), feld.topLeft());
    EXPECT_EQ(marker(10, 9)->geometry().bottomRight(), feld.bottomRight());
}

TEST_F(PopupUndMarker, EingetrageneFuenfRaeumtIhreEinheitenAuf) {
    f->menKleineZahlen(5)->trigger();
    f->menKleineZahlen(1)->trigger();
    ASSERT_TRUE(marker(10, 1)->isVisible());
    const qsizetype einsenVorher = markerZellen(1).size();

    tippe(10, '5');  // row 2, column 2

    for (int d = 1; d <= 9; ++d) EXPECT_FALSE(marker(10, d)->isVisible()) << d;
    // The 5s of row 2, column 2 and the first block are gone; the others stay.
    EXPECT_EQ(markerZellen(5), (QList<int>{6, 8, 35, 56, 57, 65, 66}));
    // Only the markers of the entered digit are recomputed.
    EXPECT_EQ(markerZellen(1).size(), einsenVorher - 1);
}

TEST_F(PopupUndMarker, MittelklickAufMarkerBleibtOhneWirkung) {
    f->menKleineZahlen(5)->trigger();
    QLabel* m = marker(6, 5);
    ASSERT_TRUE(m->isVisible());
    const int vorher = brett().stand().AktuellesFeld;

    // Clicked where the user would, through the window: the marker lies over the cell.
    QTest::mouseClick(f->windowHandle(), Qt::MiddleButton, {}, m->mapTo(f.get(), m->rect().center()));
    EXPECT_FALSE(f->fraInput()->isVisible());
    EXPECT_FALSE(praesenter().anzeige().TastenfeldSichtbar());
    EXPECT_EQ(brett().stand().AktuellesFeld, vorher);

    // Beside the marker, the same cell opens the keypad.
    const QPoint ecke = zelle(6)->geometry().topLeft() + QPoint(2, 2);
    ASSERT_EQ(f->fraSudoku()->childAt(ecke), zelle(6));
    QTest::mouseClick(f->windowHandle(), Qt::MiddleButton, {}, f->fraSudoku()->mapTo(f.get(), ecke));
    EXPECT_TRUE(f->fraInput()->isVisible());
    EXPECT_EQ(brett().stand().AktuellesFeld, 6);
}

// Markers shown while the keypad is open stay behind it, wherever they are shown for the first time.
TEST_F(PopupUndMarker, TastenfeldLiegtVorSpaeterGezeigtenMarkern) {
    const QPoint ecke = zelle(30)->geometry().topLeft() + QPoint(2, 2);
    QTest::mouseClick(f->windowHandle(), Qt::MiddleButton, {}, f->fraSudoku()->mapTo(f.get(), ecke));
    ASSERT_TRUE(f->fraInput()->isVisible());
    f->menKleineZahlen(10)->trigger();
    ASSERT_TRUE(f->fraInput()->isVisible());

    const QRect tasten = f->fraInput()->geometry();
    int verdeckt = 0;
    for (int k = 0; k < 729; ++k) {
        QLabel* m = f->txtKleineZahlen(k);
        if (!m->isVisible() || !tasten.intersects(m->geometry())) continue;
        const QPoint p = m->geometry().intersected(tasten).center();
        QWidget* oben = f->fraSudoku()->childAt(p);
        EXPECT_TRUE(oben == f->fraInput() || f->fraInput()->isAncestorOf(oben)) << "Marker " << k;
        ++verdeckt;
    }
    EXPECT_GT(verdeckt, 0);
}

// What the window shows of a marker: the picture the window's own painting leaves behind (the
// offscreen screen hands out the window's backing store), not a fresh drawing of the widget.
QImage gezeigt(frmSudoku& f, const QWidget& teil) {
    const QRect r(teil.mapTo(&f, QPoint(0, 0)), teil.size());
    return f.screen()->grabWindow(f.winId()).toImage().copy(r).convertToFormat(QImage::Format_RGB32);
}

int gruenePunkte(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            n += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
        }
    return n;
}

// A marker paints its own background: on a highlighted cell it stays white around its green digit,
// and once hidden it leaves the cell as the cell paints itself.
TEST_F(PopupUndMarker, MarkerImBildKommtUndGehtMitDemMarker) {
    QLabel* m = marker(6, 5);
    klick(6, Qt::RightButton);  // the cell turns yellow
    f->menKleineZahlen(5)->trigger();
    ASSERT_TRUE(m->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gruenePunkte(gezeigt(*f, *m)) > 0; }, 5000));
    const QImage bild = gezeigt(*f, *m);
    EXPECT_EQ(bild.pixelColor(0, 0), Farben::Weiss);
    EXPECT_EQ(bild.pixelColor(bild.width() - 1, bild.height() - 1), Farben::Weiss);

    f->menKleineZahlenLoeschen(5)->trigger();
    ASSERT_FALSE(m->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return gruenePunkte(gezeigt(*f, *m)) == 0; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return gezeigt(*f, *m).pixelColor(0, 0) == Farben::Gelb; }, 5000));
}

TEST_F(PopupUndMarker, WoIstDieVierNichtMoeglichFaerbtBisZumNaechstenMausdruck) {
    klick(1, Qt::RightButton);  // the task's 4; the other 4 of the task is in cell 44
    QAction* streichen = eintrag("mensichtbarkeitStreichen");
    ASSERT_TRUE(streichen->isEnabled());
    streichen->trigger();

    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE(testing::Message() << "Feld " << i);
        const QColor farbe = hintergrund(i);
        if (i == 1 || i == 44)
            EXPECT_EQ(farbe, Farben::Orange);
        else if (!brett().gitter().Gefuellt(i))
            EXPECT_EQ(farbe, gleicheEinheit(i, 1) || gleicheEinheit(i, 44) ? Farben::Hellorange : Farben::Weiss);
        else
            EXPECT_TRUE(farbe == Farben::Orange || farbe == Farben::Hellorange);
    }

    klick(40, Qt::LeftButton);
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(hintergrund(i), zelle(i)->isReadOnly() ? Farben::Hellgrau : Farben::Weiss) << "Feld " << i;
}
}  // namespace
