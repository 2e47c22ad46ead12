// Text files in Windows-1252 with CR LF line ends: reading into lines, writing through QSaveFile.
#include "files/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace Textdatei {

namespace {

const char* const Zeichensatz = "windows-1252";

QString LeseFehler(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

QString SchreibFehler(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

QString ZuGross()
{
    return QStringLiteral("Sie ist größer als %1 MiB.").arg(GroessteDatei / (1024 * 1024));
}

// Opening a converter looks its name up in ICU's tables, which costs more than converting a whole
// file; one of each kind per thread is kept. Windows-1252 has one byte per character, so nothing
// is left pending between two uses (surrogates never reach the encoder). A converter that met an
// error keeps reporting it, so after an error it is dropped and the next use opens a fresh one.
// It is built in place and never moved or reset: a moved or reset ICU converter of this Qt
// stops reporting errors.
template <class Wandler>
std::optional<Wandler>& Gehalten()
{
    thread_local std::optional<Wandler> wandler;
    return wandler;
}

template <class Wandler>
Wandler& Wandler1252()
{
    std::optional<Wandler>& wandler = Gehalten<Wandler>();
    if (!wandler)
        wandler.emplace(Zeichensatz);
    return *wandler;
}

template <class Wandler>
void Wandler1252Erneuern()
{
    Gehalten<Wandler>().reset();
}

// The text in Windows-1252, or false when a character has no byte there.
bool Kodieren(const QString& text, QByteArray& bytes)
{
    // Nothing outside the basic plane is in Windows-1252, and a lone half of a pair is no character.
    for (const QChar c : text)
        if (c.isSurrogate())
            return false;
    QStringEncoder& kodierer = Wandler1252<QStringEncoder>();
    if (!kodierer.isValid())
        return false;
    // encode() is lazy: only the conversion to bytes runs the encoder and sets the error.
    bytes = kodierer.encode(text);
    if (kodierer.hasError()) {
        Wandler1252Erneuern<QStringEncoder>();
        return false;
    }
    return true;
}

// The first character (a whole surrogate pair counts as one) that Windows-1252 cannot hold.
QString ErstesFremdesZeichen(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype laenge =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const QString zeichen = text.mid(i, laenge);
        if (!InWindows1252Darstellbar(zeichen))
            return zeichen;
        i += laenge - 1;
    }
    return {};
}

}  // namespace

Gelesen ZeilenAusBytes(const QByteArray& bytes)
{
    Gelesen ergebnis;
    if (bytes.size() > GroessteDatei) {
        ergebnis.fehler = ZuGross();
        return ergebnis;
    }
    QStringDecoder& dekodierer = Wandler1252<QStringDecoder>();
    if (!dekodierer.isValid()) {
        ergebnis.fehler = QStringLiteral("Der Zeichensatz Windows-1252 steht nicht zur Verfügung.");
        return ergebnis;
    }
    const QString text = dekodierer.decode(bytes);
    if (dekodierer.hasError()) {
        Wandler1252Erneuern<QStringDecoder>();
        ergebnis.fehler = QStringLiteral("Sie ist nicht im Zeichensatz Windows-1252 geschrieben.");
        return ergebnis;
    }

    // Line ends are searched with indexOf, which scans far faster than a loop over every character.
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    qsizetype lf = text.indexOf(QLatin1Char('\n'));
    qsizetype cr = text.indexOf(QLatin1Char('\r'));
    while (lf >= 0 || cr >= 0) {
        const qsizetype ende = (lf < 0 || (cr >= 0 && cr < lf)) ? cr : lf;
        ergebnis.zeilen.append(text.mid(anfang, ende - anfang));
        anfang = ende + 1;
        if (ende == cr && lf == cr + 1)
            anfang = lf + 1;
        if (lf >= 0 && lf < anfang)
            lf = text.indexOf(QLatin1Char('\n'), anfang);
        if (cr >= 0 && cr < anfang)
            cr = text.indexOf(QLatin1Char('\r'), anfang);
    }
    if (anfang < n)
        ergebnis.zeilen.append(text.mid(anfang));
    ergebnis.ok = true;
    return ergebnis;
}

Gelesen ZeilenLesen(const QString& pfad)
{
    Gelesen ergebnis;
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists()) {
        ergebnis.fehler = LeseFehler(pfad, QStringLiteral("Sie existiert nicht."));
        return ergebnis;
    }
    if (info.isDir()) {
        ergebnis.fehler = LeseFehler(pfad, QStringLiteral("Unter diesem Namen gibt es einen Ordner."));
        return ergebnis;
    }
    if (!info.isFile()) {
        ergebnis.fehler = LeseFehler(pfad, QStringLiteral("Das ist keine gewöhnliche Datei."));
        return ergebnis;
    }
    if (info.size() > GroessteDatei) {
        ergebnis.fehler = LeseFehler(pfad, ZuGross());
        return ergebnis;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        ergebnis.fehler =
            LeseFehler(pfad, QStringLiteral("Sie lässt sich nicht öffnen (%1).").arg(datei.errorString()));
        return ergebnis;
    }
    // One byte more than allowed tells a file that grew since the size was taken.
    const QByteArray bytes = datei.read(GroessteDatei + 1);
    if (datei.error() != QFileDevice::NoError) {
        ergebnis.fehler =
            LeseFehler(pfad, QStringLiteral("Beim Lesen trat ein Fehler auf (%1).").arg(datei.errorString()));
        return ergebnis;
    }
    ergebnis = ZeilenAusBytes(bytes);
    if (!ergebnis.ok)
        ergebnis.fehler = LeseFehler(pfad, ergebnis.fehler);
    return ergebnis;
}

Kodiert ZeilenAlsBytes(const QStringList& zeilen)
{
    Kodiert ergebnis;
    qsizetype laenge = 0;
    for (qsizetype nr = 0; nr < zeilen.size(); ++nr) {
        const QString& zeile = zeilen.at(nr);
        if (zeile.contains(QLatin1Char('\r')) || zeile.contains(QLatin1Char('\n'))) {
            ergebnis.fehler = QStringLiteral("Zeile %1 enthält selbst einen Zeilenumbruch.").arg(nr + 1);
            return ergebnis;
        }
        laenge += zeile.size() + 2;
    }
    QString text;
    text.reserve(laenge);
    for (const QString& zeile : zeilen) {
        text += zeile;
        text += QLatin1String("\r\n");
    }
    if (Kodieren(text, ergebnis.bytes)) {
        ergebnis.ok = true;
        return ergebnis;
    }

    ergebnis.bytes.clear();
    ergebnis.fehler = QStringLiteral("Der Zeichensatz Windows-1252 steht nicht zur Verfügung.");
    for (qsizetype nr = 0; nr < zeilen.size(); ++nr) {
        const QString zeichen = ErstesFremdesZeichen(zeilen.at(nr));
        if (zeichen.isEmpty())
            continue;
        const char32_t code = zeichen.size() == 2 ? QChar::surrogateToUcs4(zeichen.at(0), zeichen.at(1))
                                                  : zeichen.at(0).unicode();
        ergebnis.fehler = QStringLiteral("Das Zeichen „%1“ (U+%2) in Zeile %3 gibt es im Zeichensatz "
                                         "Windows-1252 nicht.")
                              .arg(zeichen)
                              .arg(uint(code), 4, 16, QLatin1Char('0'))
                              .arg(nr + 1);
        break;
    }
    return ergebnis;
}

Geschrieben ZeilenSchreiben(const QString& pfad, const QStringList& zeilen)
{
    Geschrieben ergebnis;
    const Kodiert kodiert = ZeilenAlsBytes(zeilen);
    if (!kodiert.ok) {
        ergebnis.fehler = SchreibFehler(pfad, kodiert.fehler);
        return ergebnis;
    }
    if (pfad.isEmpty()) {
        ergebnis.fehler = SchreibFehler(pfad, QStringLiteral("Es ist kein Dateiname angegeben."));
        return ergebnis;
    }
    const QFileInfo info(pfad);
    const QString ordner = info.absolutePath();
    if (!QFileInfo(ordner).isDir()) {
        ergebnis.fehler =
            SchreibFehler(pfad, QStringLiteral("Es gibt keinen Ordner „%1“.").arg(QDir::toNativeSeparators(ordner)));
        return ergebnis;
    }
    if (info.isDir()) {
        ergebnis.fehler = SchreibFehler(pfad, QStringLiteral("Unter diesem Namen gibt es einen Ordner."));
        return ergebnis;
    }

    // Unbuffered: a buffered QSaveFile drops the error of a short write (full disk) and commits
    // the truncated file; written straight through, the short count shows and nothing is committed.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ergebnis.fehler =
            SchreibFehler(pfad, QStringLiteral("Sie lässt sich nicht anlegen (%1).").arg(datei.errorString()));
        return ergebnis;
    }
    if (datei.write(kodiert.bytes) != kodiert.bytes.size() || !datei.commit()) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        ergebnis.fehler = SchreibFehler(
            pfad, QStringLiteral("Beim Schreiben trat ein Fehler auf (%1). Eine schon vorhandene Datei "
                                 "dieses Namens ist unverändert.")
                      .arg(grund));
        return ergebnis;
    }
    ergebnis.ok = true;
    return ergebnis;
}

bool InWindows1252Darstellbar(const QString& text)
{
    QByteArray bytes;
    return Kodieren(text, bytes);
}

}  // namespace Textdatei
