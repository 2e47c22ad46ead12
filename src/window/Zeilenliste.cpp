#include "window/Zeilenliste.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

QSize Zeilenmass::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (option.font != m_schrift || m_groessen.size() > 2000) {
        m_groessen.clear();
        m_schrift = option.font;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    auto stelle = m_groessen.constFind(text);
    if (stelle == m_groessen.cend()) stelle = m_groessen.insert(text, QStyledItemDelegate::sizeHint(option, index));
    return *stelle;
}

Zeilenliste::Zeilenliste(QWidget* parent) : QListWidget(parent), m_mass(new Zeilenmass(this)) {
    setItemDelegate(m_mass);
}

void Zeilenliste::changeEvent(QEvent* e) {
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) m_mass->vergessen();
    QListWidget::changeEvent(e);
}

bool Zeilenliste::zeilenSetzen(const QStringList& zeilen) {
    const int alt = count();
    const int neu = int(zeilen.size());
    auto gleich = [this, &zeilen](int zeileAlt, int zeileNeu) { return item(zeileAlt)->text() == zeilen[zeileNeu]; };
    // Equal lines at the start and at the end stay as they are; only the part between them changes.
    int vorn = 0;
    while (vorn < alt && vorn < neu && gleich(vorn, vorn)) ++vorn;
    int hinten = 0;
    while (hinten < alt - vorn && hinten < neu - vorn && gleich(alt - 1 - hinten, neu - 1 - hinten)) ++hinten;
    if (vorn + hinten == alt && alt == neu) return false;

    const int altMitte = alt - vorn - hinten, neuMitte = neu - vorn - hinten;
    const int beide = std::min(altMitte, neuMitte);
    for (int z = vorn; z < vorn + beide; ++z) {
        QListWidgetItem* eintrag = item(z);
        if (eintrag->text() != zeilen[z]) eintrag->setText(zeilen[z]);
    }
    for (int z = altMitte - 1; z >= beide; --z) delete takeItem(vorn + z);
    if (neuMitte > beide) insertItems(vorn + beide, zeilen.mid(vorn + beide, neuMitte - beide));

    QItemSelectionModel* auswahl = selectionModel();
    if (auswahl->hasSelection() || auswahl->currentIndex().isValid()) auswahl->clear();
    return true;
}

// A new text keeps the layout when the line keeps its height and the list's width for its lines
// does not matter: no horizontal scrolling, or the line no wider than the widest so far while all
// lines fit the view anyway.
bool Zeilenliste::layoutBleibt(const QModelIndex& index, const QList<int>& roles) const {
    if (roles.isEmpty() || std::any_of(roles.begin(), roles.end(), [](int r) {
            return r != Qt::DisplayRole && r != Qt::EditRole;
        }))
        return false;
    if (!isVisible() || !index.isValid()) return false;
    const bool festeBreite = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    if (uniformItemSizes() && festeBreite) return true;
    const QRect jetzt = visualRect(index);
    if (jetzt.isEmpty()) return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QSize noetig = itemDelegateForIndex(index)->sizeHint(option, index);
    if (!uniformItemSizes() && noetig.height() != jetzt.height()) return false;
    if (festeBreite) return true;
    const int breite = contentsSize().width();
    return noetig.width() <= breite && breite <= viewport()->width();
}

void Zeilenliste::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    if (topLeft == bottomRight && layoutBleibt(topLeft, roles)) {
        // The line alone is repainted, the layout stays.
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    QListWidget::dataChanged(topLeft, bottomRight, roles);
}

void Zeilenliste::paintEvent(QPaintEvent* e) {
    const QRegion& bereich = e->region();
    if (bereich.rectCount() <= 1) {
        QListWidget::paintEvent(e);
        return;
    }
    // The view paints every line the bounding rectangle touches; the parts one by one paint only
    // the lines that need it.
    for (const QRect& teil : bereich) {
        QPaintEvent teilEreignis(teil);
        QListWidget::paintEvent(&teilEreignis);
    }
}
