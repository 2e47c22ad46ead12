// The main window built as the program builds it, with recording services, and helpers that drive
// it with real key and mouse events.
#pragma once

#include <QTest>

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "board/Brett.h"
#include "fakes/Fakes.h"
#include "fakes/QtAnwendung.h"
#include "files/Startpfade.h"
#include "praesenter/Praesenter.h"
#include "window/Fenster.h"
#include "window/Notizeditor.h"
#include "window/Zellenfeld.h"

// The example task, row by row, as the window shows it after start-up.
inline const char* const BeispielZiffern =
    "049680070000200000830050000300700900500060004002005006000070093000002000080019250";

namespace Farben {
inline const QColor Weiss(0xFF, 0xFF, 0xFF);
inline const QColor Hellgrau(0xEE, 0xEE, 0xEE);
inline const QColor Gelb(0xFF, 0xFF, 0x00);
inline const QColor Orange(0xFF, 0x80, 0x00);
inline const QColor Hellorange(0xFF, 0xC0, 0x80);
}  // namespace Farben

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        QtAnwendungSicherstellen();
        ASSERT_TRUE(daten.isValid());
        ASSERT_TRUE(programm.isValid());
        f = std::make_unique<frmSudoku>(FensterDienste{&meldungen, &dialoge, &hilfe, &klang, &zwischenablage},
                                        StartwerteBerechnen(programm.path(), daten.path()));
        f->popupOeffnen = false;  // the popup's entries are checked instead of opening it
        f->Form_Load();
        // Focus events reach only the active window; the cells report the focus as the user moves it.
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 1000));
    }

    void TearDown() override { f.reset(); }

    Brett& brett() { return f->brett(); }
    Praesenter& praesenter() { return f->praesenter(); }
    Zellenfeld* zelle(int i) const { return f->txtSudoku(i); }
    QLabel* marker(int i, int ziffer) const { return f->txtKleineZahlen(Marker::Index(i, ziffer)); }
    Notizeditor* notizBox() const { return f->findChild<Notizeditor*>(QStringLiteral("txtHilfe")); }
    QAction* eintrag(const char* name) const { return f->aktion(QString::fromLatin1(name)); }

    // A typed character, sent to the cell as the keyboard sends it.
    void tippe(int i, char zeichen) { QTest::keyClick(zelle(i), zeichen); }
    void taste(int i, Qt::Key t, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(zelle(i), t, mod); }
    void klick(int i, Qt::MouseButton knopf) { QTest::mouseClick(zelle(i), knopf); }
    void knopf(int k) { QTest::mouseClick(f->cmdNum(k), Qt::LeftButton); }

    QColor hintergrund(int i) const { return zelle(i)->palette().color(QPalette::Base); }

    // The cells whose markers of a digit are visible.
    QList<int> markerZellen(int ziffer) const {
        QList<int> zellen;
        for (int i = 0; i < 81; ++i)
            if (marker(i, ziffer)->isVisible()) zellen << i;
        return zellen;
    }
    int sichtbareMarker() const {
        int n = 0;
        for (int k = 0; k < 729; ++k) n += f->txtKleineZahlen(k)->isVisible();
        return n;
    }

    FakeMeldungen meldungen;
    FakeDialoge dialoge;
    FakeHilfe hilfe;
    FakeKlang klang;
    FakeZwischenablage zwischenablage;
    QTemporaryDir daten;
    QTemporaryDir programm;
    std::unique_ptr<frmSudoku> f;
};
