// The line at the top of a printed page or above a grid: a text at the left, one in the middle
// and one at the right, each left out when empty.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace Kopfzeile {

struct Texte {
    QString links, mitte, rechts;
    bool linksFett = false;
};

// The height the line takes at `punkte` on the painter's device, with the space below it.
qreal Hoehe(const QPainter& maler, qreal punkte);

// Draws the line at the top of `flaeche`; returns what is left of `flaeche` below it.
QRectF Zeichnen(QPainter& maler, const QRectF& flaeche, const Texte& texte, qreal punkte);

// "13.12.2026"; empty for no date.
QString Datum(const QDate& datum);

}  // namespace Kopfzeile
