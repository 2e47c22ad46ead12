// The cells' notes: 81 multi-line texts (CR LF) with their locks, the cell whose note box is open,
// and the texts the program writes into notes. Registering a note as the cell's tip is the board's
// part (Brett), which owns the tip service.
#pragma once

#include <QString>
#include <array>

#include "board/Adressen.h"

class Gitter;

struct Notiz {
    QString Text;
    bool Locked = false;
};

class Notizen {
public:
    const Notiz& notiz(int n) const { return m_notizen[n]; }
    // False when the note already holds this text / lock.
    bool SetzeText(int n, const QString& text);
    bool SetzeGesperrt(int n, bool gesperrt);

    // The text last registered as the cell's tip; empty when none is shown.
    const QString& Tip(int n) const { return m_tips[n]; }
    bool SetzeTip(int n, const QString& text);  // false when it already was so

    int EditorFeld() const { return m_editorFeld; }  // the cell whose note box is shown, -1 none
    bool SetzeEditorFeld(int n);                     // false when it already was so

    // "Zeile r Spalte c", "Möglich: ?", "Nicht möglich: ?"
    static QString StandardNotiz(int n);
    // The note of a given cell: fixed by the task, only its digit possible.
    static QString AufgabenNotiz(int n, int ziffer);
    // What the grid says about a cell: its digit, or which digits its row, column and block leave
    // less those struck (bits 1..9), which count as not possible.
    static QString AutomatischeNotiz(int n, const Gitter& gitter, unsigned gestrichen = 0);

private:
    std::array<Notiz, AnzahlZellen> m_notizen;
    std::array<QString, AnzahlZellen> m_tips;
    int m_editorFeld = -1;
};
