// The on-screen keypad fraInput: the buttons cmdNum(0..10) for the digits 1 to 9, "C" and "ESC"
// on a frame of their own colour. It takes no focus, so the current cell keeps it, and reports a
// click with the button's name.
#pragma once

#include <QFrame>
#include <array>

#include "praesenter/Praesenter.h"

class QPushButton;

class Tastenfeld : public QFrame {
    Q_OBJECT
public:
    explicit Tastenfeld(QWidget* parent);
    QPushButton* cmdNum(int i) const { return m_cmdNum[i]; }
    // Size and buttons as designed; p, q: twips per pixel.
    void Anordnen(int p, int q);

signals:
    void geklickt(Praesenter::Tastenknopf knopf);

private:
    std::array<QPushButton*, 11> m_cmdNum{};
};
