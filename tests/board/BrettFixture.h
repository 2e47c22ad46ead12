// A board with recording services, started the way the program starts it.
#pragma once

#include <gtest/gtest.h>

#include "board/Brett.h"
#include "fakes/Fakes.h"

class BrettTest : public ::testing::Test {
protected:
    FakeMeldungen meldungen;
    FakeKlang klang;
    FakeTip tip;
    Brett brett{Brett::Dienste{&meldungen, &klang, &tip}};

    BrettTest() {
        brett.DatenPfad = QStringLiteral("/home/u/Dokumente/Sudoku");
        brett.ProgrammOrdner = QStringLiteral("/opt/quintavel");
        brett.PopupHilfeDatei = QStringLiteral("/opt/quintavel/sudoku_popups.hlp");
        brett.HilfeDatei = QStringLiteral("/opt/quintavel/sudoku.hlp");
    }

    // Start-up as the window does it: example task, every note registered, recording on.
    void starten() {
        brett.NotizenGrundstellung();
        brett.BeispielLaden();
        for (int n = 0; n < 81; ++n) brett.NotizenStartwert(n);
        brett.AufnahmeStarten();
    }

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
