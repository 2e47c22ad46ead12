// The list of possible entries as a way to the cells, by mouse and by keyboard: a click or Return
// takes the focus to the line's cell, a double click or the space bar also enters its single
// candidate; Tab into the list finds a current line, the first one after the list was filled anew.
#include <QListWidget>

#include "FensterFixture.h"

namespace {
using Eintragsliste = FensterTest;

enum class Weg { Klick, Doppelklick, Eingabetaste, Enter, Leertaste };

TEST_F(Eintragsliste, KlickUndTastenFuehrenZurZelleUndTragenDieEinzigeZifferEin) {
    QListWidget* liste = f->lstMoegliche();
    ASSERT_EQ(liste->count(), 81);  // one line per cell, in the cells' order
    struct Fall {
        Weg weg;
        bool eintragen;
    };
    const Fall faelle[] = {{Weg::Klick, false},
                           {Weg::Doppelklick, true},
                           {Weg::Eingabetaste, false},
                           {Weg::Enter, false},
                           {Weg::Leertaste, true}};
    // Row 9 column 9 has the single candidate 7, row 1 column 1 two, row 1 column 2 the given 4.
    struct Zelle {
        int feld;
        QString vorher, einzige;
    };
    const Zelle zellen[] = {{80, "", "7"}, {0, "", ""}, {1, "4", ""}};
    for (const Fall& fall : faelle)
        for (const Zelle& z : zellen) {
            SCOPED_TRACE(testing::Message() << "Weg " << int(fall.weg) << ", Feld " << z.feld);
            zelle(40)->setFocus(Qt::OtherFocusReason);
            QListWidgetItem* zeile = liste->item(z.feld);
            liste->scrollToItem(zeile);
            const QPoint mitte = liste->visualItemRect(zeile).center();
            switch (fall.weg) {
            case Weg::Klick: QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte); break;
            case Weg::Doppelklick:  // the first click of the two, then the double click
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
                QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
                break;
            default:
                liste->setFocus(Qt::TabFocusReason);
                liste->setCurrentItem(zeile);
                QTest::keyClick(liste,
                                fall.weg == Weg::Leertaste ? Qt::Key_Space
                                : fall.weg == Weg::Enter   ? Qt::Key_Enter
                                                           : Qt::Key_Return,
                                fall.weg == Weg::Enter ? Qt::KeypadModifier : Qt::NoModifier);
            }
            EXPECT_EQ(QApplication::focusWidget(), zelle(z.feld));
            EXPECT_EQ(brett().stand().AktuellesFeld, z.feld);
            EXPECT_EQ(zelle(z.feld)->text(), fall.eintragen && !z.einzige.isEmpty() ? z.einzige : z.vorher);
            if (zelle(z.feld)->text() != z.vorher) brett().ZelleSchreiben(z.feld, z.vorher);
        }
}

TEST_F(Eintragsliste, TabInDieListeFindetDieErsteZeile) {
    QListWidget* liste = f->lstMoegliche();
    auto hinein = [&] {
        for (int k = 0; k < 200 && QApplication::focusWidget() != liste; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), liste);
    };
    // Once in the list and on to its third line; then to a cell and a digit typed there, which
    // fills the list anew: no line is current any more.
    zelle(5)->setFocus(Qt::OtherFocusReason);
    ASSERT_NO_FATAL_FAILURE(hinein());
    EXPECT_EQ(liste->currentRow(), 0);
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(liste->currentRow(), 2);
    zelle(5)->setFocus(Qt::OtherFocusReason);
    tippe(5, '1');
    ASSERT_EQ(liste->currentRow(), -1);

    ASSERT_NO_FATAL_FAILURE(hinein());
    EXPECT_EQ(liste->currentRow(), 0);
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(liste->currentRow(), 1);
    QTest::keyClick(liste, Qt::Key_Up);
    EXPECT_EQ(liste->currentRow(), 0);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), zelle(0));
}
}  // namespace
