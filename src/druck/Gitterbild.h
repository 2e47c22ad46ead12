// The grid of one task drawn on any QPainter: cell lines thin, block lines thick, as vectors; the
// digits as text, so a PDF prints sharp and can be searched. Given digits are bold; the board's
// own digits, where they are shown, regular and grey.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace Gitterbild {

// The face of every printed text: DejaVu Sans, which every machine with Qt has.
QFont Schrift(qreal punkte, bool fett = false);

// The largest square that fits into `flaeche`, centred across it and at its top.
QRectF Quadrat(const QRectF& flaeche);

// Draws the grid, lines and all, inside the square `quadrat` (painter coordinates). `brett` may be
// empty; its digits are drawn only where no digit is given, and only when `eigeneZiffern` is set.
void Zeichnen(QPainter& maler, const QRectF& quadrat, const QString& vorgabe, const QString& brett = {},
              bool eigeneZiffern = false);

}  // namespace Gitterbild
