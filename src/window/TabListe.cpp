#include "window/TabListe.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

TabDelegate::TabDelegate(std::array<int, 3> dialogEinheiten, QObject* parent)
    : QStyledItemDelegate(parent), m_einheiten(dialogEinheiten) {}

std::array<qreal, 3> TabDelegate::TabPositionen(const QFont& schrift, std::array<int, 3> einheiten) {
    // The average character width as dialogs measure it: the letters of the alphabet.
    const QFontMetricsF fm(schrift);
    const qreal mittel =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
    qreal einheit = mittel / 4;
    const qreal vorn = fm.horizontalAdvance(QStringLiteral("Zeile 9  Spalte 9:   ")) + 2;
    if (einheiten[1] > einheiten[0]) einheit = std::max(einheit, vorn / (einheiten[1] - einheiten[0]));
    return {einheiten[0] * einheit, einheiten[1] * einheit, einheiten[2] * einheit};
}

qreal TabDelegate::Breite(const QString& zeile, const QFont& schrift, std::array<int, 3> einheiten) {
    QTextOption textOption;
    QList<QTextOption::Tab> tabs;
    for (qreal p : TabPositionen(schrift, einheiten)) tabs.append(QTextOption::Tab(p, QTextOption::LeftTab));
    textOption.setTabs(tabs);
    textOption.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(zeile, schrift);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine z = layout.createLine();
    if (z.isValid()) z.setLineWidth(1e6);
    layout.endLayout();
    return z.isValid() ? z.naturalTextWidth() : 0;
}

void TabDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* w = opt.widget;
    QStyle* stil = w ? w->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);

    QTextOption textOption;
    QList<QTextOption::Tab> tabs;
    for (qreal p : TabPositionen(opt.font, m_einheiten)) tabs.append(QTextOption::Tab(p, QTextOption::LeftTab));
    textOption.setTabs(tabs);
    textOption.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, opt.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    if (zeile.isValid()) zeile.setLineWidth(1e6);
    layout.endLayout();

    const QRect r = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
    painter->save();
    painter->setClipRect(r);
    const bool gewaehlt = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
    const qreal y = r.top() + (r.height() - layout.boundingRect().height()) / 2;
    layout.draw(painter, QPointF(r.left(), y));
    painter->restore();
}
