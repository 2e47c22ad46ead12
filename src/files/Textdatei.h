// The one way the program reads and writes its text files: whole lines, Windows-1252 on disk,
// CR LF line ends, the program's own QString in memory. Every failure comes back as a German text
// that names the file and can be shown in a message box as it is.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Textdatei {

// Files larger than this are not ours; reading them is refused instead of filling the memory.
inline constexpr qsizetype GroessteDatei = 4 * 1024 * 1024;

struct Gelesen {
    bool ok = false;
    QStringList zeilen;  // whole lines without their line ends
    QString fehler;      // empty when ok
};

struct Kodiert {
    bool ok = false;
    QByteArray bytes;
    QString fehler;  // empty when ok; a reason without file name
};

struct Geschrieben {
    bool ok = false;
    QString fehler;  // empty when ok
};

// Splits decoded Windows-1252 bytes into lines. Line ends are CR LF, a lone LF or a lone CR, so a
// line never holds either character; a last line without line end counts as well, nothing after
// the last line end makes no further line. The error (too large) is a reason without file name.
Gelesen ZeilenAusBytes(const QByteArray& bytes);
// Reads a whole file as above. Missing files, folders, devices, files over GroessteDatei and
// read errors are refused with "Die Datei „…“ konnte nicht gelesen werden: …".
Gelesen ZeilenLesen(const QString& pfad);

// The bytes of a file of these lines, each ended by CR LF. Refused, with the line named, when a
// line holds CR or LF itself or a character that Windows-1252 cannot hold (nothing is replaced by
// "?").
Kodiert ZeilenAlsBytes(const QStringList& zeilen);
// Writes the lines through QSaveFile: the file is replaced only by a complete new one, so after a
// failure an older file of that name is unchanged and no partial file is left behind. Failures:
// "Die Datei „…“ konnte nicht geschrieben werden: …".
Geschrieben ZeilenSchreiben(const QString& pfad, const QStringList& zeilen);

// True when every character of the text has a byte in Windows-1252.
bool InWindows1252Darstellbar(const QString& text);

}  // namespace Textdatei
