// The text of the information box, from the version information the build writes.
#include "platform/Info.h"

#include "Versionsinfo.h"
#include "basis/Zeilenende.h"

QString InfoText() {
    return QString::fromUtf8(Versionsinfo::ProduktName) + CRLF + QString::fromUtf8(Versionsinfo::Beschreibung) + CRLF +
           QStringLiteral("Version %1.%2.%3")
               .arg(Versionsinfo::Major)
               .arg(Versionsinfo::Minor)
               .arg(Versionsinfo::Revision) +
           CRLF + QStringLiteral("Stand: ") + QString::fromUtf8(Versionsinfo::Stand) + CRLF +
           QString::fromUtf8(Versionsinfo::Autor) + CRLF;
}

Meldung InfoMeldung() {
    return {.text = InfoText(), .titel = QStringLiteral("Information"), .symbol = MeldungsSymbol::Information};
}
