// Drawing of list lines with tab stops given in dialog units (a quarter of the list font's
// average character width each), so the columns of the possible entries line up.
#pragma once

#include <QStyledItemDelegate>
#include <array>

class TabDelegate : public QStyledItemDelegate {
public:
    TabDelegate(std::array<int, 3> dialogEinheiten, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Tab positions in pixels for a font. A dialog unit is a quarter of the font's average character
    // width; where a font's blanks and digits run wider than that, the unit grows just enough that the
    // row-and-column part of a line still ends before the second stop.
    static std::array<qreal, 3> TabPositionen(const QFont& schrift, std::array<int, 3> dialogEinheiten);
    // Width in pixels of a line drawn with these tab stops.
    static qreal Breite(const QString& zeile, const QFont& schrift, std::array<int, 3> dialogEinheiten);

private:
    std::array<int, 3> m_einheiten;
};
