// Laying out a tip's text within its window.
#include "platform/TipSatz.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

const QChar Auslassung(0x2026);  // "…" where a text is cut

// The lines of a text one after the other, without splitting the whole text at once: CR LF, LF and
// a lone CR each end a line. The next CR and LF are kept, so each character is looked at once.
class Absaetze {
public:
    explicit Absaetze(const QString& text)
        : m_text(text), m_lf(text.indexOf(QLatin1Char('\n'))), m_cr(text.indexOf(QLatin1Char('\r'))) {}

    // The next line, at most `hoechstens` characters of it; false after the last line.
    // `gekuerzt` tells that the line went on beyond them.
    bool naechste(qsizetype hoechstens, QString& zeile, bool& gekuerzt) {
        if (m_fertig) return false;
        qsizetype ende = m_text.size();
        if (m_lf >= 0 || m_cr >= 0) ende = (m_lf < 0 || (m_cr >= 0 && m_cr < m_lf)) ? m_cr : m_lf;
        gekuerzt = ende - m_anfang > hoechstens;
        zeile = m_text.mid(m_anfang, std::min(ende - m_anfang, hoechstens));
        if (ende == m_text.size()) {
            m_fertig = true;
            return true;
        }
        m_anfang = ende + 1;
        if (ende == m_cr && m_lf == m_cr + 1) m_anfang = m_lf + 1;
        if (m_lf >= 0 && m_lf < m_anfang) m_lf = m_text.indexOf(QLatin1Char('\n'), m_anfang);
        if (m_cr >= 0 && m_cr < m_anfang) m_cr = m_text.indexOf(QLatin1Char('\r'), m_anfang);
        return true;
    }
    bool fertig() const { return m_fertig; }

private:
    const QString& m_text;
    qsizetype m_anfang = 0;
    qsizetype m_lf, m_cr;
    bool m_fertig = false;
};

}  // namespace

TipSatz::TipSatz() = default;
TipSatz::~TipSatz() = default;
TipSatz::TipSatz(TipSatz&&) noexcept = default;
TipSatz& TipSatz::operator=(TipSatz&&) noexcept = default;

void TipSatz::Leeren() {
    m_bloecke.clear();
    m_breite = 0;
    m_hoehe = 0;
}

// Takes the last shown line of the last block out of it and shows it on its own instead, cut to
// the width and ended by "…".
void TipSatz::Auslassen(const QFont& schrift, int zeilenBreite) {
    Block& block = m_bloecke.back();
    const QTextLine zeile = block.layout->lineAt(block.sichtbar - 1);
    QString text = block.layout->text().mid(zeile.textStart(), zeile.textLength());
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    const qreal oben = zeile.y();
    if (--block.sichtbar == 0) m_bloecke.pop_back();
    QTextOption einzeilig;
    einzeilig.setWrapMode(QTextOption::NoWrap);
    const QFontMetricsF masse(schrift);
    Block ende{
        std::make_unique<QTextLayout>(masse.elidedText(text + Auslassung, Qt::ElideRight, zeilenBreite), schrift), 1};
    ende.layout->setTextOption(einzeilig);
    ende.layout->beginLayout();
    QTextLine neu = ende.layout->createLine();
    neu.setLineWidth(zeilenBreite);
    neu.setPosition(QPointF(0, oben));
    ende.layout->endLayout();
    m_bloecke.push_back(std::move(ende));
}

void TipSatz::Setzen(const QString& text, const QFont& schrift, bool umbrechen, int zeilenBreite, int hoechstHoehe) {
    Leeren();
    const QFontMetricsF masse(schrift);
    const qsizetype hoechstZeilen = static_cast<qsizetype>(hoechstHoehe / std::max<qreal>(1, masse.height())) + 1;
    const qsizetype hoechstZeichen = (umbrechen ? hoechstZeilen : 1) * (zeilenBreite + 1);
    QTextOption option;
    option.setWrapMode(umbrechen ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);

    bool ausgelassen = false;  // the last block is a line cut with "…"
    qreal y = 0;
    bool abgeschnitten = false;  // text beyond the last shown line
    Absaetze absaetze(text);
    QString absatz;
    bool gekuerzt = false;
    while (!abgeschnitten && absaetze.naechste(hoechstZeichen, absatz, gekuerzt)) {
        Block block{std::make_unique<QTextLayout>(absatz, schrift), 0};
        block.layout->setTextOption(option);
        block.layout->beginLayout();
        for (QTextLine zeile = block.layout->createLine(); zeile.isValid(); zeile = block.layout->createLine()) {
            zeile.setLineWidth(zeilenBreite);
            if (y > 0 && y + zeile.height() > hoechstHoehe) {
                abgeschnitten = true;  // this line and everything after it do not fit
                break;
            }
            zeile.setPosition(QPointF(0, y));
            y += zeile.height();
            ++block.sichtbar;
        }
        block.layout->endLayout();
        if (block.sichtbar == 0) break;
        const bool zuBreit = !umbrechen && (gekuerzt || block.layout->lineAt(0).naturalTextWidth() > zeilenBreite);
        if (umbrechen && gekuerzt && block.sichtbar == block.layout->lineCount())
            abgeschnitten = true;  // the part taken fitted, but the line goes on
        m_bloecke.push_back(std::move(block));
        ausgelassen = zuBreit;
        if (zuBreit) Auslassen(schrift, zeilenBreite);  // a line wider than the window ends at its edge
    }
    if (!absaetze.fertig()) abgeschnitten = true;
    if (abgeschnitten && !m_bloecke.empty() && !ausgelassen) Auslassen(schrift, zeilenBreite);
    qreal breite = 0;
    for (const Block& block : m_bloecke)
        for (int i = 0; i < block.sichtbar; ++i) breite = std::max(breite, block.layout->lineAt(i).naturalTextWidth());
    m_breite = std::min(static_cast<int>(std::ceil(breite)), zeilenBreite);
    m_hoehe = static_cast<int>(std::ceil(y));
}

QStringList TipSatz::Zeilen() const {
    QStringList ergebnis;
    for (const Block& block : m_bloecke)
        for (int i = 0; i < block.sichtbar; ++i) {
            const QTextLine zeile = block.layout->lineAt(i);
            ergebnis << block.layout->text().mid(zeile.textStart(), zeile.textLength());
        }
    return ergebnis;
}

void TipSatz::Malen(QPainter* maler, const QPointF& ort) const {
    for (const Block& block : m_bloecke)
        for (int i = 0; i < block.sichtbar; ++i) block.layout->lineAt(i).draw(maler, ort);
}
