// The text of the information box, from the version information the build writes.
#include "platform/Info.h"

#include "Versionsinfo.h"

QString InfoText()
{
    const QString zeilenende = QStringLiteral("\r\n");
    return QString::fromUtf8(Versionsinfo::ProduktName) + zeilenende
         + QString::fromUtf8(Versionsinfo::Beschreibung) + zeilenende
         + QStringLiteral("Version %1.%2.%3").arg(Versionsinfo::Major).arg(Versionsinfo::Minor).arg(Versionsinfo::Revision)
         + zeilenende + QStringLiteral("Stand: ") + QString::fromUtf8(Versionsinfo::Stand) + zeilenende
         + QString::fromUtf8(Versionsinfo::Autor) + zeilenende;
}

Meldung InfoMeldung()
{
    Meldung m;
    m.text = InfoText();
    m.titel = QStringLiteral("Information");
    m.symbol = MeldungsSymbol::Information;
    m.knoepfe = MeldungsKnoepfe::Ok;
    m.vorgabe = Antwort::Ok;
    return m;
}
