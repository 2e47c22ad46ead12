// Fuzz target: the text-file layer, both forms (Windows-1252, and UTF-8 behind the byte-order
// mark). Whatever the reader reads, the writer writes again, and the reader reads that back as it
// was; writing it once more gives the same bytes.
#include "files/Textdatei.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const Textdatei::Gelesen gelesen = Textdatei::ZeilenAusBytes(bytes);
    if (!gelesen.ok) {
        // Only the UTF-8 form can be broken; every byte sequence is Windows-1252.
        Pruefen(bytes.startsWith("\xEF\xBB\xBF") && gelesen.zeilen.isEmpty() && !gelesen.fehler.isEmpty());
        return 0;
    }
    bool alle1252 = true;
    for (const QString& zeile : gelesen.zeilen) {
        Pruefen(!zeile.contains(QLatin1Char('\r')) && !zeile.contains(QLatin1Char('\n')));
        alle1252 = alle1252 && Textdatei::InWindows1252Darstellbar(zeile);
    }

    const Textdatei::Kodiert geschrieben = Textdatei::ZeilenAlsBytes(gelesen.zeilen);
    if (!geschrieben.ok) {
        // Only the size can stand in the way (line ends grow to CR LF).
        Pruefen(geschrieben.fehler.contains(QStringLiteral("MiB")));
        return 0;
    }
    // The old form whenever it can hold the text, unless that would begin like the mark.
    const bool utf8 = geschrieben.bytes.startsWith("\xEF\xBB\xBF");
    Pruefen(utf8 == (!alle1252 || (!gelesen.zeilen.isEmpty() &&
                                   gelesen.zeilen.first().startsWith(QString::fromLatin1("\xEF\xBB\xBF", 3)))));

    const Textdatei::Gelesen wieder = Textdatei::ZeilenAusBytes(geschrieben.bytes);
    Pruefen(wieder.ok);
    Pruefen(wieder.zeilen == gelesen.zeilen);
    const Textdatei::Kodiert nochmal = Textdatei::ZeilenAlsBytes(wieder.zeilen);
    Pruefen(nochmal.ok && nochmal.bytes == geschrieben.bytes);
    return 0;
}
