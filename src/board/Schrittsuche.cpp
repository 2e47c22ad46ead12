#include "board/Schrittsuche.h"

#include "board/Gitter.h"
#include "board/Loeser.h"
#include "board/Loesungshilfe.h"

Schrittsuche SchrittSuchen(const Gitter& gitter, const Loesungshilfe& hilfe) {
    using Ergebnis = Schrittsuche::Ergebnis;
    Schrittsuche s;
    if (gitter.Haeufigkeit()[0] == 0) {
        s.ergebnis = Ergebnis::Ausgefuellt;
        return s;
    }
    const LoeserErgebnis aufgabe = Loeser::Loesen(gitter);
    if (aufgabe.Eindeutig()) {
        for (int i = 0; i < 81; ++i)
            if (gitter.Gefuellt(i) && gitter.Wert(i) != aufgabe.Ziffern[i].unicode() - u'0') {
                s.ergebnis = Ergebnis::FalscheZiffer;
                s.falscheZelle = i;
                return s;
            }
    }
    const LoeserErgebnis brett = aufgabe.Eindeutig() ? aufgabe : Loeser::Loesen(gitter.ZiffernText());
    if (brett.Anzahl == 0) {
        s.ergebnis = Ergebnis::KeineLoesung;
        return s;
    }
    s.schritt = Logik::NaechsterSchritt(hilfe.Raster(gitter), brett.Eindeutig());
    // The task's level: of the digits it gives; a board without task has none.
    QString vorgabe(81, QLatin1Char('0'));
    for (int i = 0; i < 81; ++i) vorgabe[i] = QChar(u'0' + gitter.Aufgabe()[ZeileVon(i)][SpalteVon(i)]);
    if (vorgabe.count(QLatin1Char('0')) != 81) s.stufe = hilfe.Stufe(vorgabe, aufgabe.Eindeutig());
    s.ergebnis = s.schritt ? Ergebnis::Gefunden : Ergebnis::KeinSchritt;
    return s;
}
