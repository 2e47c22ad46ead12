// The grid fraSudoku: 81 cells, 729 digit markers in front of them and the keypad in front of
// both, on a black frame that shows through the gaps as the grid lines. It shows what it is given
// (one function per kind of change) and places its parts from the window's layout; the window
// wires the cells' and the keypad's events to the board.
#pragma once

#include <QFrame>
#include <QRect>
#include <array>

#include "board/Brett.h"
#include "window/Anordnung.h"

class QLabel;
class Tastenfeld;
class Zellenfeld;

inline QRect alsQRect(const Rechteck& r) { return QRect(r.Left, r.Top, r.Width, r.Height); }

class Gitterfeld : public QFrame {
    Q_OBJECT
public:
    explicit Gitterfeld(QWidget* parent);

    Zellenfeld* txtSudoku(int i) const { return m_zellen[i]; }
    QLabel* txtKleineZahlen(int k) const { return m_marker[k]; }
    Tastenfeld* fraInput() const { return m_fraInput; }
    const std::array<Zellenfeld*, 81>& zellen() const { return m_zellen; }

    // The cells' font, and the markers' (they take the frame's; the cells and keypad buttons carry
    // fonts of their own).
    void schriftenSetzen(const QFont& zellen, const QFont& marker);
    // Cells, markers and the frame from the layout; p, q: twips per pixel.
    void anordnen(const Anordnung& a, int p, int q);

    // rendering of the board's state
    void zelleZeigen(int i, const Zelle& z);
    void markerZeigen(int k, bool sichtbar);
    // The keypad beside cell i as the layout places it, or hidden for i < 0.
    void tastenfeldZeigen(int i, const Anordnung& a, int p, int q);
    void fokusSetzen(int i);

private:
    std::array<Zellenfeld*, 81> m_zellen{};
    std::array<QLabel*, 729> m_marker{};
    Tastenfeld* m_fraInput = nullptr;
};
