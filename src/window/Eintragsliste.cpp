#include "window/Eintragsliste.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>

Eintragsliste::Eintragsliste(QWidget* parent) : Zeilenliste(parent) {
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* z) { emit angeklickt(row(z)); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* z) { emit doppeltAngeklickt(row(z)); });
}

void Eintragsliste::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    const bool eingabe = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mod == Qt::NoModifier;
    const bool leertaste = e->key() == Qt::Key_Space && mod == Qt::NoModifier;
    if (!eingabe && !leertaste) {
        Zeilenliste::keyPressEvent(e);
        return;
    }
    e->accept();
    const int zeile = currentRow();
    if (zeile < 0) return;
    if (eingabe)
        emit angeklickt(zeile);
    else
        emit doppeltAngeklickt(zeile);
}

void Eintragsliste::focusInEvent(QFocusEvent* e) {
    Zeilenliste::focusInEvent(e);
    // The view names its current line to a reader when the line becomes current, before the
    // window names the list as the focused control; the reader then speaks the list alone. The
    // line is named again once the list has been.
    QMetaObject::invokeMethod(this, &Eintragsliste::zeileMelden, Qt::QueuedConnection);
}

void Eintragsliste::zeileMelden() {
    const QModelIndex aktuell = currentIndex();
    if (!hasFocus() || !aktuell.isValid() || !QAccessible::isActive()) return;
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* tabelle = liste ? liste->tableInterface() : nullptr;
    QAccessibleInterface* zeile = tabelle ? tabelle->cellAt(aktuell.row(), 0) : nullptr;
    if (!zeile) return;
    QAccessibleEvent fokus(this, QAccessible::Focus);
    fokus.setChild(liste->indexOfChild(zeile));
    QAccessible::updateAccessibility(&fokus);
}
