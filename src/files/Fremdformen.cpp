// The exchange forms of Sudoku tasks: one line, .sdk, .ss and the plain grid.
#include "files/Fremdformen.h"

namespace {

constexpr int Seite = 9;

bool istLeerzeichen(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString ohneLeerzeichen(const QString& zeile) {
    QString ohne;
    ohne.reserve(zeile.size());
    for (const QChar c : zeile)
        if (!istLeerzeichen(c)) ohne += c;
    return ohne;
}

// The cells of a text that holds nothing but cells, when it holds exactly `anzahl` of them.
std::optional<QString> nurZellen(QStringView text, qsizetype anzahl) {
    if (text.size() != anzahl) return std::nullopt;
    QString zellen(anzahl, Qt::Uninitialized);
    for (qsizetype i = 0; i < anzahl; ++i) {
        const QChar z = Fremdformen::Zelle(text[i]);
        if (z.isNull()) return std::nullopt;
        zellen[i] = z;
    }
    return zellen;
}

// Nine rows of nine cells each, read by the given row reader, joined.
template <class Zeilenleser>
std::optional<QString> neunReihen(const QStringList& reihen, Zeilenleser lesen) {
    if (reihen.size() != Seite) return std::nullopt;
    QString alle;
    alle.reserve(Seite * Seite);
    for (const QString& reihe : reihen) {
        const std::optional<QString> zellen = lesen(reihe);
        if (!zellen) return std::nullopt;
        alle += *zellen;
    }
    return alle;
}

// A row of the .ss form, blanks already removed: three blocks of three cells between bars, with
// or without a bar at either end.
std::optional<QString> ssReihe(const QString& reihe) {
    QStringView rest(reihe);
    if (rest.startsWith(QLatin1Char('|'))) rest = rest.mid(1);
    if (rest.endsWith(QLatin1Char('|'))) rest.chop(1);
    if (rest.size() != 11 || rest[3] != QLatin1Char('|') || rest[7] != QLatin1Char('|')) return std::nullopt;
    QString ohneStriche;
    ohneStriche.append(rest.left(3)).append(rest.mid(4, 3)).append(rest.mid(8, 3));
    return nurZellen(ohneStriche, Seite);
}

// A dividing row of the .ss form, blanks already removed: "-" with "+", "*" or "|" at the
// crossings and ends, at least one "-".
bool istTrennreihe(const QString& reihe) {
    if (!reihe.contains(QLatin1Char('-'))) return false;
    for (const QChar c : reihe)
        if (c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char('*') && c != QLatin1Char('|'))
            return false;
    return true;
}

}  // namespace

namespace Fremdformen {

QChar Zelle(QChar zeichen) {
    const char16_t c = zeichen.unicode();
    if (c >= u'1' && c <= u'9') return zeichen;
    if (c == u'0' || c == u'.' || c == u'*' || c == u'_') return QLatin1Char('0');
    return {};
}

QStringList ZaehlendeZeilen(const QStringList& zeilen) {
    QStringList zaehlend;
    for (const QString& zeile : zeilen) {
        qsizetype anfang = 0;
        qsizetype ende = zeile.size();
        while (anfang < ende && istLeerzeichen(zeile[anfang])) ++anfang;
        while (ende > anfang && istLeerzeichen(zeile[ende - 1])) --ende;
        if (anfang == ende) continue;
        // Leading blanks stay: only the forms that allow blanks inside a row take them away.
        zaehlend << zeile.left(ende);
    }
    return zaehlend;
}

}  // namespace Fremdformen

std::optional<QString> Zeilenform::Lesen(const QStringList& zeilen) {
    const QStringList z = Fremdformen::ZaehlendeZeilen(zeilen);
    if (z.size() != 1) return std::nullopt;
    return nurZellen(QStringView(z.front()).trimmed(), Seite * Seite);
}

std::optional<QString> SdkForm::Lesen(const QStringList& zeilen) {
    QStringList z = Fremdformen::ZaehlendeZeilen(zeilen);
    qsizetype kommentare = 0;
    while (kommentare < z.size() && z[kommentare].startsWith(QLatin1Char('#'))) ++kommentare;
    return neunReihen(z.mid(kommentare), [](const QString& reihe) { return nurZellen(reihe, Seite); });
}

std::optional<QString> SsForm::Lesen(const QStringList& zeilen) {
    QStringList z;
    for (const QString& zeile : Fremdformen::ZaehlendeZeilen(zeilen)) z << ohneLeerzeichen(zeile);
    if (!z.isEmpty() && istTrennreihe(z.front())) z.removeFirst();
    if (!z.isEmpty() && istTrennreihe(z.back())) z.removeLast();
    // Three bands of three rows, a dividing row between two bands.
    if (z.size() != Seite + 2 || !istTrennreihe(z[3]) || !istTrennreihe(z[7])) return std::nullopt;
    z.removeAt(7);
    z.removeAt(3);
    return neunReihen(z, ssReihe);
}

std::optional<QString> Gitterform::Lesen(const QStringList& zeilen) {
    return neunReihen(Fremdformen::ZaehlendeZeilen(zeilen),
                      [](const QString& reihe) { return nurZellen(ohneLeerzeichen(reihe), Seite); });
}
