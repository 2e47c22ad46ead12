// Drawing of list lines with tab stops given in dialog units (a quarter of the list font's
// average character width each), so the columns of the possible entries line up.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <array>
#include <memory>
#include <unordered_map>

class QTextLayout;

class TabDelegate : public QStyledItemDelegate {
public:
    TabDelegate(std::array<int, 3> dialogEinheiten, QObject* parent);
    ~TabDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Tab positions in pixels for a font. A dialog unit is a quarter of the font's average character
    // width; where a font's blanks and digits run wider than that, the unit grows just enough that the
    // row-and-column part of a line still ends before the second stop.
    static std::array<qreal, 3> TabPositionen(const QFont& schrift, std::array<int, 3> dialogEinheiten);
    // Width in pixels of a line drawn with these tab stops.
    static qreal Breite(const QString& zeile, const QFont& schrift, std::array<int, 3> dialogEinheiten);

private:
    // The line shaped with the tab stops; shaped once per text and font, since the list is
    // rebuilt after every change but most of its lines stay the same.
    const QTextLayout& gesetzt(const QString& text, const QFont& schrift) const;

    std::array<int, 3> m_einheiten;
    mutable QFont m_schrift;
    mutable QTextOption m_option;
    mutable bool m_optionGesetzt = false;
    mutable std::unordered_map<QString, std::unique_ptr<QTextLayout>> m_layouts;
};
