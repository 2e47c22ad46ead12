#include "platform/Zeichentyp.h"

#include <QByteArray>
#include <clocale>
#if __has_include(<langinfo.h>)
#include <langinfo.h>
#endif

void ZeichentypUtf8() {
#if __has_include(<langinfo.h>)
    const QByteArray zeichensatz(nl_langinfo(CODESET));
    if (zeichensatz.compare("UTF-8", Qt::CaseInsensitive) == 0 || zeichensatz.compare("utf8", Qt::CaseInsensitive) == 0)
        return;
    // The user's language with UTF-8, else the C locale with UTF-8 (part of every glibc).
    QByteArray name(std::setlocale(LC_CTYPE, nullptr));
    if (const qsizetype punkt = name.indexOf('.'); punkt >= 0) name.truncate(punkt);
    if (const qsizetype at = name.indexOf('@'); at >= 0) name.truncate(at);
    if (name != "C" && name != "POSIX" && std::setlocale(LC_CTYPE, (name + ".UTF-8").constData())) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C.utf8");
#endif
}
