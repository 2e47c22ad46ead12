// Path and file-name helpers on QtCore: joining, shortening, splitting, existence, folders.
#include "basis/Pfade.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace Pfade {

namespace {

// Resolves "." and ".." and collapses runs of separators. ".." above the root is dropped; a
// leading ".." of a relative path cannot be resolved and stays.
QString aufloesen(const QString& pfad) {
    if (pfad.isEmpty()) return pfad;
    const bool absolut = pfad.startsWith(Trenner);
    const bool ordnerEnde = pfad.endsWith(Trenner);
    QStringList teile;
    for (const QString& teil : pfad.split(Trenner, Qt::SkipEmptyParts)) {
        if (teil == QLatin1String(".")) continue;
        if (teil == QLatin1String("..")) {
            if (!teile.isEmpty() && teile.last() != QLatin1String(".."))
                teile.removeLast();
            else if (!absolut)
                teile.append(teil);
            continue;
        }
        teile.append(teil);
    }
    QString ergebnis = (absolut ? QString(Trenner) : QString()) + teile.join(Trenner);
    if (ergebnis.isEmpty()) return QStringLiteral(".");
    if (ordnerEnde && !ergebnis.endsWith(Trenner)) ergebnis += Trenner;
    return ergebnis;
}

// The first n characters of a text, without splitting a surrogate pair.
QString anfang(const QString& text, qsizetype n) {
    if (n <= 0) return {};
    if (n < text.size() && text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

}  // namespace

QString SpezialOrdner() {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    while (ordner.size() > 1 && ordner.endsWith(Trenner)) ordner.chop(1);
    return ordner;
}

bool PfadExistiert(const QString& pfad) { return !pfad.isEmpty() && QFileInfo::exists(pfad); }

bool DateiVorhanden(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    const QFileInfo info(pfad);
    if (info.isSymLink()) return !info.isDir();
    return info.exists() && !info.isDir();
}

QString MitBackslash(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith(Trenner)) return ordner;
    return ordner + Trenner;
}

QString PfadVerbinden(const QString& ordner, const QString& zweiter) {
    if (zweiter.isEmpty()) return aufloesen(ordner);
    qsizetype start = 0;
    while (start < zweiter.size() && zweiter.at(start) == Trenner) ++start;
    const QString rest = zweiter.mid(start);
    if (start > 0 && rest.contains(Trenner)) return aufloesen(zweiter);
    if (rest.isEmpty()) return aufloesen(ordner);
    return aufloesen(MitBackslash(ordner) + rest);
}

QString PfadKuerzen(const QString& pfad, int puffer) {
    const qsizetype platz = qMax(0, puffer - 1);
    if (pfad.size() <= platz) return pfad;
    static const QString punkte = QStringLiteral("...");
    if (platz <= punkte.size()) return punkte.left(platz);

    const qsizetype trenner = pfad.lastIndexOf(Trenner);
    const QString name = pfad.mid(trenner + 1);
    const QString ende = trenner >= 0 ? pfad.mid(trenner) : name;
    if (ende.size() + punkte.size() <= platz) return anfang(pfad, platz - punkte.size() - ende.size()) + punkte + ende;
    if (name.size() + punkte.size() <= platz) return punkte + name;
    return anfang(name, platz - punkte.size()) + punkte;
}

QString VerzeichnisVon(const QString& pfad) { return pfad.left(pfad.lastIndexOf(Trenner) + 1); }

QString DateinameVon(const QString& pfad) {
    QString name = pfad.mid(pfad.lastIndexOf(Trenner) + 1);
    qsizetype n = name.size();
    while (n > 0 && name.at(n - 1) == QLatin1Char(' ')) --n;
    name.truncate(n);
    return name;
}

bool OrdnerAnlegen(const QString& ordner) {
    if (ordner.isEmpty()) return false;
    QDir().mkpath(ordner);
    return QFileInfo(ordner).isDir();
}

}  // namespace Pfade
