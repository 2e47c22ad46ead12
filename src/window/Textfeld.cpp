#include "window/Textfeld.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {
// The text as it is drawn: CR LF as line breaks, and a break chance after every path separator.
QString zeichenText(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    s.replace(QLatin1Char('\r'), QChar::LineSeparator);
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    s.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    return s;
}

// Lays out the text in lines of the given width from the top; returns the height it takes.
int zeilenLegen(QTextLayout& layout, int breite, Qt::Alignment ausrichtung) {
    QTextOption option(ausrichtung & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal hoehe = 0;
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLeadingIncluded(true);
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, hoehe));
        hoehe += zeile.height();
    }
    layout.endLayout();
    return int(std::ceil(hoehe));
}

// Each line of the text on one line of the given width, shortened in the middle where it is longer.
QString gekuerzt(const QString& text, const QFont& schrift, int breite) {
    const QFontMetrics fm(schrift);
    QStringList zeilen = text.split(QChar::LineSeparator);
    for (QString& z : zeilen) z = fm.elidedText(z, Qt::ElideMiddle, breite);
    return zeilen.join(QChar::LineSeparator);
}
}  // namespace

Textfeld::Textfeld(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Textfeld::SetzeText(const QString& text) {
    setText(text);
    // The accessible name of a label is otherwise its text without the "&" of mnemonics.
    setAccessibleName(text);
}

int Textfeld::BenoetigteHoehe(const QString& text, const QFont& schrift) const {
    if (text.isEmpty()) return 0;
    QTextLayout layout(zeichenText(text), schrift);
    return zeilenLegen(layout, contentsRect().width(), alignment());
}

Textfeld::Schriftbild Textfeld::Zeichnung() const {
    Schriftbild a{font(), false};
    const int platz = contentsRect().height();
    while (BenoetigteHoehe(text(), a.schrift) > platz && a.schrift.pointSizeF() > KleinsteSchrift)
        a.schrift.setPointSizeF(std::max(KleinsteSchrift, a.schrift.pointSizeF() - 0.5));
    a.gekuerzt = BenoetigteHoehe(text(), a.schrift) > platz;
    return a;
}

int Textfeld::GezeichneteHoehe() const {
    const Schriftbild a = Zeichnung();
    if (!a.gekuerzt) return BenoetigteHoehe(text(), a.schrift);
    QTextLayout layout(gekuerzt(zeichenText(text()), a.schrift, contentsRect().width()), a.schrift);
    return zeilenLegen(layout, contentsRect().width(), alignment());
}

void Textfeld::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) return;
    const Schriftbild a = Zeichnung();
    const QRect r = contentsRect();
    QString s = zeichenText(text());
    if (a.gekuerzt) s = gekuerzt(s, a.schrift, r.width());
    QTextLayout layout(s, a.schrift);
    zeilenLegen(layout, r.width(), alignment());
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setClipRect(r);
    layout.draw(&p, r.topLeft());
}
