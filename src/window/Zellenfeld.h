// One cell of the grid: a one-character line edit that filters keys, moves with the arrow keys and
// reports focus and mouse presses to the window. It only mirrors the board's text.
#pragma once

#include <QLineEdit>

class Zellenfeld : public QLineEdit {
    Q_OBJECT
public:
    Zellenfeld(int index, QWidget* parent);
    int index() const { return m_index; }

signals:
    void fokusErhalten(int index);
    void mausGedrueckt(int index, Qt::MouseButton knopf, QPoint global);
    void tastenfeldGewuenscht(int index);   // "T" typed
    void pfeil(int index, int taste);       // Qt::Key_Left / Right / Up / Down
    void abgewiesen();                      // a rejected character: the system beep

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    int m_index;
};
