// Task, solution and state files read and written through the text-file module.
#include "files/FormatDateien.h"

namespace Formate {

AufgabeGelesen AufgabeDateiLesen(const QString& pfad, const QString& produktName)
{
    const Textdatei::Gelesen datei = Textdatei::ZeilenLesen(pfad);
    if (!datei.ok) {
        AufgabeGelesen ergebnis;
        ergebnis.lesefehler = datei.fehler;
        return ergebnis;
    }
    return AufgabeAuswerten(datei.zeilen, produktName);
}

ZustandGelesen ZustandDateiLesen(const QString& pfad, const QString& produktName)
{
    const Textdatei::Gelesen datei = Textdatei::ZeilenLesen(pfad);
    if (!datei.ok) {
        ZustandGelesen ergebnis;
        ergebnis.lesefehler = datei.fehler;
        return ergebnis;
    }
    return ZustandAuswerten(datei.zeilen, produktName);
}

Textdatei::Geschrieben AufgabeDateiSchreiben(const QString& pfad, const QString& produktName,
                                             const QString& vorgabe)
{
    return Textdatei::ZeilenSchreiben(pfad, AufgabeZeilen(produktName, vorgabe));
}

Textdatei::Geschrieben LoesungDateiSchreiben(const QString& pfad, const QString& produktName,
                                             const QString& ziffern, const QString& gesperrt)
{
    return Textdatei::ZeilenSchreiben(pfad, LoesungZeilen(produktName, ziffern, gesperrt));
}

Textdatei::Geschrieben ZustandDateiSchreiben(const QString& pfad, const QString& produktName,
                                             const QString& aufgabeDatei, const QString& ziffern,
                                             const QString& gesperrt, const Notizen& notizen)
{
    return Textdatei::ZeilenSchreiben(pfad, ZustandZeilen(produktName, aufgabeDatei, ziffern, gesperrt, notizen));
}

}  // namespace Formate
