// The two lists follow the board line by line: a typed digit sets only the lines whose text
// changed, repaints only them, and every line, scrolled into view or not, holds the board's text.
#include <QListWidget>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>

#include "FensterFixture.h"

namespace {
using Zeilenliste = FensterTest;

// The part of a list's view that gets painted.
struct Gemalt : QObject {
    QRegion bereich;
    explicit Gemalt(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) bereich += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

QStringList zeilen(const QListWidget* l) {
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
    return z;
}

TEST_F(Zeilenliste, EineZifferSetztUndMaltNurDieGeaendertenZeilen) {
    for (QListWidget* l : {f->lstMoegliche(), f->lstStatistik()}) {
        SCOPED_TRACE(l->objectName().toStdString());
        QCoreApplication::processEvents();
        const QStringList vorher = zeilen(l);
        QSignalSpy geaendert(l->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy neu(l->model(), &QAbstractItemModel::modelReset);
        QSignalSpy weg(l->model(), &QAbstractItemModel::rowsRemoved);
        Gemalt gemalt(l->viewport());

        zelle(0)->selectAll();  // a typed digit replaces the selected one
        tippe(0, praesenter().zelle(0).Text.isEmpty() ? '2' : '1');
        const QStringList nachher =
            l == f->lstMoegliche() ? praesenter().anzeige().lstMoegliche() : praesenter().anzeige().lstStatistik();
        ASSERT_EQ(zeilen(l), nachher);
        QRegion erwartet;
        int anders = 0;
        for (int z = 0; z < nachher.size(); ++z)
            if (nachher[z] != vorher[z]) {
                ++anders;
                erwartet += l->visualRect(l->model()->index(z, 0));
            }
        ASSERT_GT(anders, 0);
        EXPECT_EQ(geaendert.size(), anders);
        EXPECT_EQ(neu.size(), 0);
        EXPECT_EQ(weg.size(), 0);

        QTRY_VERIFY(!gemalt.bereich.isEmpty());
        EXPECT_TRUE((gemalt.bereich - (erwartet & l->viewport()->rect())).isEmpty());
        EXPECT_FALSE((gemalt.bereich & erwartet).isEmpty());
    }
}

TEST_F(Zeilenliste, ZeilenAusserSichtUndWegfallendeZeilenFolgenDemBrett) {
    QListWidget* l = f->lstMoegliche();
    l->setCurrentRow(3);
    l->verticalScrollBar()->setValue(l->verticalScrollBar()->maximum());
    const int unten = l->verticalScrollBar()->value();
    ASSERT_GT(unten, 0);

    // Cell 0 lies above the view: its line changes out of sight.
    tippe(0, '2');
    EXPECT_EQ(zeilen(l), praesenter().anzeige().lstMoegliche());
    EXPECT_EQ(l->verticalScrollBar()->value(), unten);
    EXPECT_TRUE(l->selectedItems().isEmpty());
    EXPECT_EQ(l->currentRow(), -1);
    l->scrollToTop();
    EXPECT_EQ(l->item(0)->text(), "\tZeile 1  Spalte 1:   \t2\tfestgelegt");

    // Hiding the task's cells drops lines in the middle; showing them brings them back.
    praesenter().chkAusblendenKlick(true);
    EXPECT_LT(l->count(), 81);
    EXPECT_EQ(zeilen(l), praesenter().anzeige().lstMoegliche());
    tippe(0, '1');
    EXPECT_EQ(zeilen(l), praesenter().anzeige().lstMoegliche());
    praesenter().chkAusblendenKlick(false);
    EXPECT_EQ(zeilen(l), praesenter().anzeige().lstMoegliche());
    QCoreApplication::processEvents();
    EXPECT_EQ(l->count(), 81);
}
}  // namespace
