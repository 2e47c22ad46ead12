// A board with recording services, started the way the program starts it.
#pragma once

#include <gtest/gtest.h>

#include "board/Brett.h"
#include "fakes/Fakes.h"
#include "praesenter/Praesenter.h"

// Start-up values as start-up computes them for a program in /opt/quintavel and this data folder.
inline Startwerte TestStartwerte(const QString& daten = QStringLiteral("/home/u/Dokumente/Sudoku")) {
    Startwerte w;
    w.ProgrammOrdner = QStringLiteral("/opt/quintavel");
    w.DatenPfad = daten;
    w.HilfeDatei = QStringLiteral("/opt/quintavel/sudoku.hlp");
    w.PopupHilfeDatei = QStringLiteral("/opt/quintavel/sudoku_popups.hlp");
    w.KlangDatei = QStringLiteral("/opt/quintavel/Tada.wav");
    w.ZustandDatei = daten + QStringLiteral("/SudokuZustand.SUA");
    w.BeispielDatei = daten + QStringLiteral("/Sudoku_Beispiel.SUO");
    return w;
}

class BrettTest : public ::testing::Test {
protected:
    explicit BrettTest(const Startwerte& werte = TestStartwerte())
        : brett(werte), praesenter(brett, {&meldungen, &klang, &tip}) {}

    FakeMeldungen meldungen;
    FakeKlang klang;
    FakeTip tip;
    Brett brett;
    Praesenter praesenter;

    void starten() { brett.Starten(); }

    // A cell's meanings: the check's verdict and the background.
    Urteil urteil(int i) const { return brett.ansicht(i).urteil; }
    Hintergrund hintergrund(int i) const { return brett.ansicht(i).hintergrund; }

    // Writes 81 characters into the cells ("0" or "." = empty), recording as it goes.
    void fuellen(const char* ziffern) {
        for (int i = 0; i < 81; ++i) {
            const char ch = ziffern[i];
            brett.ZelleSchreiben(i, ch >= '1' && ch <= '9' ? QString(QChar(ch)) : QString());
        }
    }

    static QString zeileLeer(int i, const QString& eintraege) {
        return QStringLiteral("\tZeile %1  Spalte %2:   \t").arg(ZeileVon(i)).arg(SpalteVon(i)) + eintraege;
    }
};

// A solved grid, row by row.
inline constexpr const char* Geloest =
    "534678912"
    "672195348"
    "198342567"
    "859761423"
    "426853791"
    "713924856"
    "961537284"
    "287419635"
    "345286179";
