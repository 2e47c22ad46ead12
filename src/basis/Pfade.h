// Path and file-name helpers. Pure text functions on paths with the native separator "/",
// which plays the role the backslash plays on Windows; QtCore only.
#pragma once
#include <QString>

namespace Pfade {

inline constexpr QChar Trenner = QLatin1Char('/');

// The user's documents folder (QStandardPaths), or an empty text when it cannot be determined.
// No trailing separator (except for the root "/" itself).
QString SpezialOrdner();
// True for an existing file or folder.
bool PfadExistiert(const QString& pfad);
// True when something that is not a folder exists under this name: a file of any kind, hidden
// ones included, or a symbolic link (also a dangling one). This is "a file of that name exists"
// for every command that must not replace a file unasked.
bool DateiVorhanden(const QString& pfad);
// The folder with one separator appended unless it already ends with one. An empty text stays
// empty, so joining it with a name gives the name alone.
QString MitBackslash(const QString& ordner);
// Joins a folder and a second path: an absolute second path is the result by itself, an empty
// one gives the folder, leading separators of a relative one are dropped; "." and ".." resolved.
//
// Which second path counts as absolute: one that begins with "/" and has a further "/" after its
// leading separators ("/home/a/x.SUO"). One that is a single name behind separators ("/x.SUO",
// "//x.SUO") is a file name: its separators are dropped and it goes into the folder, as
// "\x.SUO" does on Windows. Everything else ("x.SUO", "sub/x.SUO") is relative to the folder.
// ".." never climbs above the root; a trailing separator of the result is kept; runs of
// separators become one.
QString PfadVerbinden(const QString& ordner, const QString& zweiter);
// Shortens a path to at most puffer - 1 characters with "...", keeping the file name whole
// as long as it fits.
//
// A path that fits is returned unchanged. Otherwise the beginning of the path is kept, then
// "...", then the separator and the whole file name ("/home/anna/...nde/x.SUO" style), or "..."
// and the file name when the separator no longer fits. When even that does not fit, the file name
// alone is cut and ends with "...". Below four characters of room only dots are left.
QString PfadKuerzen(const QString& pfad, int puffer);
// Folder part (up to and including the last separator) and file-name part (after it, trailing
// blanks removed); both empty for an empty text. A text without any separator has the folder
// part "" and is a file name as a whole.
QString VerzeichnisVon(const QString& pfad);
QString DateinameVon(const QString& pfad);
// Creates every missing level of a folder. False when it does not exist afterwards.
bool OrdnerAnlegen(const QString& ordner);

}  // namespace Pfade
