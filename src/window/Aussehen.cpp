// The design's fonts with their substitutes, and colours and fonts given to single controls.
#include "window/Aussehen.h"

#include <QFontDatabase>
#include <QWidget>

#include "platform/Colorref.h"
#include "platform/Schriftdateien.h"

namespace Aussehen {

QFont schrift(const QString& familie, double punkte, bool fett) {
    QFont f(familie);
    f.setStyleHint(familie.contains(QLatin1String("Times")) ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

namespace {
const QStringList& dialogFamilien() {
    static const QStringList familien = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                         QStringLiteral("Arial"),         QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Nimbus Sans"),   QStringLiteral("DejaVu Sans")};
    return familien;
}

// The first family of the list that is installed, the one Qt takes from it, and whether it is
// installed under several foundries (then Qt's database names it "Nimbus Sans [urw]" and so on).
struct Installiert {
    QString familie;
    bool mehrereGiessereien = false;
};
Installiert ersteInstallierte(const QStringList& liste) {
    const QStringList vorhanden = QFontDatabase::families();
    for (const QString& familie : liste) {
        Installiert gefunden;
        for (const QString& v : vorhanden) {
            if (!v.startsWith(familie, Qt::CaseInsensitive)) continue;
            if (v.size() == familie.size()) gefunden.familie = familie;
            if (v.mid(familie.size()).startsWith(QLatin1String(" ["))) gefunden = {familie, true};
        }
        if (!gefunden.familie.isEmpty()) return gefunden;
    }
    return {};
}
}  // namespace

QFont dialogSchrift(double punkte, bool fett) {
    QFont f = schrift(QStringLiteral("MS Sans Serif"), punkte, fett);
    f.setFamilies(dialogFamilien());
    // The same family, from its quickest file where it is installed in more than one format.
    static const Installiert gewaehlt = ersteInstallierte(dialogFamilien());
    if (gewaehlt.mehrereGiessereien) {
        const QString schnell = FamilieMitSchnellererDatei(gewaehlt.familie, fett);
        if (schnell != gewaehlt.familie) f.setFamily(schnell);  // a foundry counts only in a single family
    }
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
