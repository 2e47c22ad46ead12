#include "window/Zellenfeld.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

Zellenfeld::Zellenfeld(int index, QWidget* parent) : QLineEdit(parent), m_index(index) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(1);
    setAcceptDrops(false);  // a drop could put anything into the cell
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setObjectName(QStringLiteral("txtSudoku_%1").arg(index));
}

void Zellenfeld::keyPressEvent(QKeyEvent* e) {
    const int taste = e->key();
    switch (taste) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit pfeil(m_index, taste);
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        QLineEdit::keyPressEvent(e);
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        QLineEdit::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString text = e->text();
    if (text.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QChar ch = text[0];
        if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9')) {
            // A cell holds one digit: a digit typed into a filled cell replaces it, wherever the
            // caret stands after a mouse click.
            if (!isReadOnly() && !QLineEdit::text().isEmpty() && !hasSelectedText()) selectAll();
            QLineEdit::keyPressEvent(e);
            return;
        }
        if (ch == QLatin1Char('T') || ch == QLatin1Char('t')) {
            emit tastenfeldGewuenscht(m_index);
            return;
        }
    }
    if (!text.isEmpty()) {
        emit abgewiesen();
        return;
    }
    // keys without a character (Shift+Insert, function keys ...) do nothing in a cell
    e->ignore();
}

void Zellenfeld::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    emit fokusErhalten(m_index);
    if (!isReadOnly() && e->reason() != Qt::MouseFocusReason) selectAll();
}

void Zellenfeld::mousePressEvent(QMouseEvent* e) {
    emit mausGedrueckt(m_index, e->button(), e->globalPosition().toPoint());
    // The left button places the caret as usual; the others never reach the line edit
    // (the middle button would paste the selection).
    if (e->button() == Qt::LeftButton) QLineEdit::mousePressEvent(e);
}

void Zellenfeld::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
}

void Zellenfeld::inputMethodEvent(QInputMethodEvent* e) {
    e->ignore();
}
