// Fuzz target: the task-file reader, from raw bytes to the 81 given digits.
#include "files/Formate.h"
#include "files/Textdatei.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QString Produkt = QStringLiteral("Quintavel");

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

bool ZeilenOhneUmbruch(const QStringList& zeilen) {
    for (const QString& zeile : zeilen)
        if (zeile.contains(QLatin1Char('\r')) || zeile.contains(QLatin1Char('\n'))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const Textdatei::Gelesen datei = Textdatei::ZeilenAusBytes(bytes);
    if (!datei.ok) {
        // Only the UTF-8 form can be broken; every byte sequence is Windows-1252.
        Pruefen(bytes.startsWith("\xEF\xBB\xBF") && !datei.fehler.isEmpty());
        return 0;
    }
    Pruefen(ZeilenOhneUmbruch(datei.zeilen));

    const Formate::AufgabeGelesen aufgabe = Formate::AufgabeAuswerten(datei.zeilen, Produkt);
    if (!aufgabe.ok) {
        Pruefen(!aufgabe.grund.isEmpty() && aufgabe.vorgabe.isEmpty());
        return 0;
    }
    Pruefen(aufgabe.vorgabe.size() == Formate::AnzahlFelder);
    for (const QChar c : aufgabe.vorgabe) Pruefen(c >= QLatin1Char('0') && c <= QLatin1Char('9'));

    // What was taken is written and read back unchanged, as the 94 bytes of a task file.
    const Textdatei::Kodiert neu = Textdatei::ZeilenAlsBytes(Formate::AufgabeZeilen(Produkt, aufgabe.vorgabe));
    Pruefen(neu.ok && neu.bytes.size() == 94);
    const Formate::AufgabeGelesen wieder =
        Formate::AufgabeAuswerten(Textdatei::ZeilenAusBytes(neu.bytes).zeilen, Produkt);
    Pruefen(wieder.ok && wieder.vorgabe == aufgabe.vorgabe);
    return 0;
}
