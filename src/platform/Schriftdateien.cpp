#include "platform/Schriftdateien.h"

#include <fontconfig/fontconfig.h>

#include <QHash>

namespace {
bool istType1(const Schriftdatei& d) { return d.format == QLatin1String("Type 1"); }
bool istSchnell(const Schriftdatei& d) {
    return d.format == QLatin1String("CFF") || d.format == QLatin1String("TrueType");
}
}  // namespace

QString SchnellereGiesserei(const QList<Schriftdatei>& dateien) {
    const bool mitType1 = std::any_of(dateien.begin(), dateien.end(), istType1);
    if (!mitType1) return QString();
    for (const Schriftdatei& d : dateien) {
        if (!istSchnell(d) || d.giesserei.isEmpty()) continue;
        // Under a foundry that also has a Type 1 file of the style, Qt may still open that one.
        const bool gemischt = std::any_of(dateien.begin(), dateien.end(), [&d](const Schriftdatei& e) {
            return istType1(e) && e.giesserei.compare(d.giesserei, Qt::CaseInsensitive) == 0;
        });
        if (!gemischt) return d.giesserei;
    }
    return QString();
}

QString FamilieMitSchnellererDatei(const QString& familie, bool fett) {
    static QHash<QString, QString> gefunden;
    const QString schluessel = familie + (fett ? QLatin1String("/fett") : QLatin1String("/normal"));
    if (const auto it = gefunden.constFind(schluessel); it != gefunden.constEnd()) return *it;

    QList<Schriftdatei> dateien;
    FcPattern* muster = FcPatternCreate();
    const QByteArray name = familie.toUtf8();
    FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(muster, FC_WEIGHT, fett ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(muster, FC_SLANT, FC_SLANT_ROMAN);
    FcObjectSet* felder = FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr);
    if (FcFontSet* satz = FcFontList(nullptr, muster, felder)) {
        for (int i = 0; i < satz->nfont; ++i) {
            FcChar8* giesserei = nullptr;
            FcChar8* format = nullptr;
            Schriftdatei d;
            if (FcPatternGetString(satz->fonts[i], FC_FOUNDRY, 0, &giesserei) == FcResultMatch)
                d.giesserei = QString::fromUtf8(reinterpret_cast<const char*>(giesserei));
            if (FcPatternGetString(satz->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch)
                d.format = QString::fromUtf8(reinterpret_cast<const char*>(format));
            dateien << d;
        }
        FcFontSetDestroy(satz);
    }
    FcObjectSetDestroy(felder);
    FcPatternDestroy(muster);

    const QString giesserei = SchnellereGiesserei(dateien);
    const QString ergebnis =
        giesserei.isEmpty() ? familie : familie + QLatin1String(" [") + giesserei + QLatin1Char(']');
    gefunden.insert(schluessel, ergebnis);
    return ergebnis;
}
