// Path and file-name helpers. Pure text functions on paths with the native separator "/",
// which plays the role the backslash plays on Windows; QtCore only.
#pragma once
#include <QString>

namespace Pfade {

inline constexpr QChar Trenner = QLatin1Char('/');

// The user's documents folder (QStandardPaths), or an empty text when it cannot be determined.
QString SpezialOrdner();
// True for an existing file or folder.
bool PfadExistiert(const QString& pfad);
// The folder with one separator appended unless it already ends with one.
QString MitBackslash(const QString& ordner);
// Joins a folder and a second path: an absolute second path is the result by itself, an empty
// one gives the folder, leading separators of a relative one are dropped; "." and ".." resolved.
QString PfadVerbinden(const QString& ordner, const QString& zweiter);
// Shortens a path to at most puffer - 1 characters with "...", keeping the file name whole
// as long as it fits.
QString PfadKuerzen(const QString& pfad, int puffer);
// Folder part (up to and including the last separator) and file-name part (after it, trailing
// blanks removed); both empty for an empty text.
QString VerzeichnisVon(const QString& pfad);
QString DateinameVon(const QString& pfad);
// Creates every missing level of a folder. False when it does not exist afterwards.
bool OrdnerAnlegen(const QString& ordner);

}  // namespace Pfade
