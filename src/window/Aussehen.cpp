// The design's fonts with their substitutes, and colours and fonts given to single controls.
#include "window/Aussehen.h"

#include <QWidget>

#include "platform/Colorref.h"

namespace Aussehen {

QFont schrift(const QString& familie, double punkte, bool fett) {
    QFont f(familie);
    f.setStyleHint(familie.contains(QLatin1String("Times")) ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QFont dialogSchrift(double punkte, bool fett) {
    QFont f = schrift(QStringLiteral("MS Sans Serif"), punkte, fett);
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    return f;
}

QFont vorgabeSchrift(QFont f) {
    f.setFamilies(f.families().isEmpty() ? QStringList{f.family()} : f.families());
    f.setPointSizeF(f.pointSizeF());
    f.setWeight(f.weight());
    f.setItalic(f.italic());
    f.setStyleHint(f.styleHint(), f.styleStrategy());
    return f;
}

void farbeSetzen(QWidget* w, QPalette::ColorRole rolle, std::uint32_t farbe) {
    QPalette p = w->palette();
    const QColor c = FarbeVonColorref(farbe);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(gruppe, rolle, c);
    w->setPalette(p);
}

void hintergrund(QWidget* w, std::uint32_t farbe) {
    w->setAutoFillBackground(true);
    farbeSetzen(w, QPalette::Window, farbe);
}

}  // namespace Aussehen
