// Failed assertions print Qt texts as text (UTF-8 in quotes), not as the bytes of the object.
// Every test program includes this file first (see tests/CMakeLists.txt), so gtest finds these
// printers wherever a QString or QChar is compared.
#pragma once
#include <QChar>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(QChar zeichen, std::ostream* os) {
    *os << '\'' << QString(zeichen).toStdString() << "' (U+" << std::hex << unsigned(zeichen.unicode()) << std::dec
        << ')';
}
