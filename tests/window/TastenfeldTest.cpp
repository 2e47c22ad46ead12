// The on-screen keypad: where it opens, what its buttons do, and on which cell they act.
#include <QFrame>
#include <QPushButton>

#include "FensterFixture.h"

namespace {
using TastenfeldBedienung = FensterTest;

TEST_F(TastenfeldBedienung, LiegtNebenDerZelleMitFuenfPixelAbstand) {
    // Up to column 6 right of the cell, top 5 px below the cell's top; from row and column 7 on
    // left of it, bottom 5 px above the cell's bottom. Opened once by mouse, once by key.
    const int rechtsOben = FeldNr(3, 3), linksUnten = FeldNr(8, 8);

    klick(rechtsOben, Qt::MiddleButton);
    ASSERT_TRUE(f->fraInput()->isVisible());
    EXPECT_EQ(brett().stand().AktuellesFeld, rechtsOben);
    QRect feld = zelle(rechtsOben)->geometry();
    QRect tasten = f->fraInput()->geometry();
    EXPECT_EQ(tasten.left(), feld.right() + 1 + 5);
    EXPECT_EQ(tasten.top(), feld.top() + 5);

    knopf(10);  // ESC
    ASSERT_FALSE(f->fraInput()->isVisible());

    tippe(linksUnten, 't');
    ASSERT_TRUE(f->fraInput()->isVisible());
    EXPECT_EQ(brett().stand().AktuellesFeld, linksUnten);
    feld = zelle(linksUnten)->geometry();
    tasten = f->fraInput()->geometry();
    EXPECT_EQ(tasten.right() + 1, feld.left() - 5);
    EXPECT_EQ(tasten.bottom() + 1, feld.bottom() + 1 - 5);

    // It lies in front of the cells it covers.
    QWidget* vorn = f->fraSudoku()->childAt(tasten.center());
    EXPECT_TRUE(vorn == f->fraInput() || f->fraInput()->isAncestorOf(vorn));
    EXPECT_EQ(klang.piepser, 0);
}

TEST_F(TastenfeldBedienung, ClLeertDasFeldUndMerktSichDieZiffer) {
    // "C" on an empty cell: nothing cleared, no digit remembered, no markers refreshed.
    tippe(0, 't');
    knopf(9);
    EXPECT_FALSE(f->fraInput()->isVisible());
    EXPECT_EQ(praesenter().zelle(0).Text, "");
    EXPECT_EQ(brett().stand().AktuelleZahl, 0);
    EXPECT_EQ(sichtbareMarker(), 0);

    // "C" on a cell holding 2 empties it and remembers the 2; emptying a cell then shows where the
    // remembered digit can go, the cleared cell among them.
    tippe(0, '2');
    tippe(0, 't');
    knopf(9);
    EXPECT_FALSE(f->fraInput()->isVisible());
    EXPECT_EQ(zelle(0)->text(), "");
    EXPECT_EQ(praesenter().zelle(0).Text, "");
    EXPECT_EQ(brett().stand().AktuelleZahl, 2);
    EXPECT_TRUE(marker(0, 2)->isVisible());

    // Once more on the now empty cell: the remembered digit stays.
    tippe(0, 't');
    knopf(9);
    EXPECT_EQ(praesenter().zelle(0).Text, "");
    EXPECT_EQ(brett().stand().AktuelleZahl, 2);
    EXPECT_EQ(klang.piepser, 0);
}

TEST_F(TastenfeldBedienung, KnopfWirktAufDasZuletztAngeklickteFeld) {
    tippe(0, 't');
    klick(FeldNr(3, 3), Qt::LeftButton);
    ASSERT_EQ(brett().stand().AktuellesFeld, FeldNr(3, 3));
    EXPECT_TRUE(f->fraInput()->isVisible());  // moving to another cell leaves it open

    knopf(4);  // "5"
    EXPECT_EQ(praesenter().zelle(FeldNr(3, 3)).Text, "5");
    EXPECT_EQ(zelle(FeldNr(3, 3))->text(), "5");
    EXPECT_EQ(praesenter().zelle(0).Text, "");
    EXPECT_FALSE(f->fraInput()->isVisible());
}

TEST_F(TastenfeldBedienung, JederKnopfAufAufgabenfeldPieptUndSchliesst) {
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(f->cmdNum(k)->text().toStdString());
        tippe(1, 'T');  // cell 1 holds the task's 4
        ASSERT_TRUE(f->fraInput()->isVisible());
        const int vorher = klang.piepser;
        knopf(k);
        EXPECT_EQ(klang.piepser, vorher + 1);
        EXPECT_FALSE(f->fraInput()->isVisible());
        EXPECT_EQ(praesenter().zelle(1).Text, "4");
        EXPECT_EQ(zelle(1)->text(), "4");
    }
    EXPECT_EQ(brett().stand().AktuelleZahl, 0);
}
}  // namespace
