#include "window/Lesefluss.h"

#include <QAccessible>
#include <QSet>

#include "window/Zellenfeld.h"

namespace {

QAccessible::UpdateHandler vorher = nullptr;
// Cells whose description changed while they had no focus; only compared, never used.
QSet<const QObject*> beschreibungWartet;

bool textereignis(QAccessible::Event art) {
    switch (art) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged: return true;
    default: return false;
    }
}

void filtern(QAccessibleEvent* e);

void weitergeben(QAccessibleEvent* e) {
    if (vorher) {
        vorher(e);
        return;
    }
    // Without a handler of its own, Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(filtern);
}

void filtern(QAccessibleEvent* e) {
    auto* zelle = qobject_cast<Zellenfeld*>(e->object());
    if (!zelle) {
        weitergeben(e);
        return;
    }
    // A cell's selection is its whole digit, selected whenever the focus comes by key so that a
    // digit typed replaces it. The reader says "ausgewählt" with the focus already; the change of
    // the selection would make it say the digit and "ausgewählt" once more.
    if (e->type() == QAccessible::TextSelectionChanged) return;
    if (e->type() == QAccessible::Focus) {
        if (beschreibungWartet.remove(zelle)) {
            QAccessibleEvent beschreibung(zelle, QAccessible::DescriptionChanged);
            weitergeben(&beschreibung);
        }
        weitergeben(e);
        return;
    }
    if (!zelle->hasFocus()) {
        if (textereignis(e->type())) return;
        if (e->type() == QAccessible::DescriptionChanged) {
            beschreibungWartet.insert(zelle);
            return;
        }
    }
    weitergeben(e);
}

}  // namespace

namespace Lesefluss {
void Begrenzen() {
    static const bool eingerichtet = [] {
        vorher = QAccessible::installUpdateHandler(filtern);
        return true;
    }();
    (void)eingerichtet;
}
}  // namespace Lesefluss
