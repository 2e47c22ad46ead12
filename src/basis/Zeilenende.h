// Line breaks. The program's texts, files and message boxes end their lines in CR LF; Qt's text
// widgets break lines at LF.
#pragma once
#include <QString>

inline const QString CRLF = QStringLiteral("\r\n");

// For a widget: CR LF, and a CR on its own, become LF.
inline QString MitLF(QString text) {
    text.replace(CRLF, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// From a widget: every LF becomes CR LF.
inline QString MitCRLF(QString text) {
    text.replace(QLatin1Char('\n'), CRLF);
    return text;
}
