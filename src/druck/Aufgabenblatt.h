// One task printed on a page of its own: a title line with the file name, the level and the date,
// and below it the grid as large as the page allows. The layout comes from the page's paint
// rectangle, so it fits A4, Letter and whatever a printer offers.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>

#include "druck/Druckdaten.h"

class Aufgabenblatt {
public:
    // eigeneZiffern: the board's own digits appear too, lighter than the given ones.
    explicit Aufgabenblatt(Druckaufgabe aufgabe, bool eigeneZiffern = false);

    // Where the grid stands on the page area `seite` (painter coordinates).
    QRectF GitterFlaeche(const QPainter& maler, const QRectF& seite) const;
    // Draws title and grid on the page area `seite`.
    void Zeichnen(QPainter& maler, const QRectF& seite) const;
    // The whole printout on a printer or a PDF: one page. False when nothing could be painted.
    bool Drucken(QPagedPaintDevice& geraet) const;

private:
    Druckaufgabe m_aufgabe;
    bool m_eigeneZiffern;
};
