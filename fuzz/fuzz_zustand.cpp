// Fuzz target: the state-file reader, from raw bytes to task file, digits, flags and 81 notes.
#include "files/Formate.h"
#include "files/Textdatei.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QString Produkt = QStringLiteral("Quintavel");

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

QByteArray Schreiben(const Formate::ZustandGelesen& z) {
    const Textdatei::Kodiert k =
        Textdatei::ZeilenAlsBytes(Formate::ZustandZeilen(Produkt, z.aufgabeDatei, z.ziffern, z.gesperrt, z.notizen));
    Pruefen(k.ok);
    return k.bytes;
}

// The state in the bytes; not ok (and no reason) when they are no text file: only the UTF-8 form
// can be broken, every byte sequence is Windows-1252.
Formate::ZustandGelesen Lesen(const QByteArray& bytes) {
    const Textdatei::Gelesen datei = Textdatei::ZeilenAusBytes(bytes);
    if (!datei.ok) {
        Pruefen(bytes.startsWith("\xEF\xBB\xBF") && !datei.fehler.isEmpty());
        return {};
    }
    for (const QString& zeile : datei.zeilen)
        Pruefen(!zeile.contains(QLatin1Char('\r')) && !zeile.contains(QLatin1Char('\n')));
    return Formate::ZustandAuswerten(datei.zeilen, Produkt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const Formate::ZustandGelesen zustand = Lesen(bytes);
    if (!zustand.ok) {
        Pruefen(zustand.ziffern.isEmpty() && zustand.gesperrt.isEmpty());
        return 0;
    }
    Pruefen(zustand.ziffern.size() == Formate::AnzahlFelder && zustand.gesperrt.size() == Formate::AnzahlFelder);
    for (int i = 0; i < Formate::AnzahlFelder; ++i) {
        Pruefen(zustand.ziffern.at(i) >= QLatin1Char('0') && zustand.ziffern.at(i) <= QLatin1Char('9'));
        Pruefen(zustand.gesperrt.at(i) == QLatin1Char('0') || zustand.gesperrt.at(i) == QLatin1Char('1'));
        Pruefen(zustand.gelesen[i] || zustand.notizen[i].isEmpty());
    }

    // Freezing what was thawed and thawing it again gives the same state (every note then read).
    // Since the file is made from exactly these values, writing it again gives the same bytes.
    const Formate::ZustandGelesen wieder = Lesen(Schreiben(zustand));
    Pruefen(wieder.ok);
    Pruefen(wieder.aufgabeDatei == zustand.aufgabeDatei && wieder.ziffern == zustand.ziffern &&
            wieder.gesperrt == zustand.gesperrt);
    for (int i = 0; i < Formate::AnzahlFelder; ++i) {
        Pruefen(wieder.gelesen[i]);
        Pruefen(wieder.notizen[i] == zustand.notizen[i]);
    }
    return 0;
}
