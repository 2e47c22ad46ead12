// The tip window's interface: creating it, setting its times, colours, font and title,
// registering widgets, and reading back what it holds.
#include "platform/ToolTipDeluxe.h"
#include "platform/Colorref.h"
#include "platform/Schriftdialog.h"
#include "platform/TipFenster.h"

#include <QFontInfo>
#include <QPalette>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace {

// a * b / c, rounded to the nearest whole number, a half away from zero.
int mulDiv(int a, int b, int c) {
    const qint64 produkt = static_cast<qint64>(a) * b;
    const qint64 betrag = (std::llabs(produkt) * 2 + std::llabs(c)) / (2 * std::llabs(c));
    return static_cast<int>(((produkt < 0) != (c < 0)) ? -betrag : betrag);
}

}  // namespace

clsToolTipDeluxe::clsToolTipDeluxe() = default;

clsToolTipDeluxe::~clsToolTipDeluxe() { delete m_fenster.data(); }

void clsToolTipDeluxe::Create(QWidget* hWndParent, bool bAlwaysTip, bool bBalloonTip) {
    // One window per instance: a second Create replaces the first instead of leaving it behind.
    delete m_fenster.data();
    m_fenster = new TipFenster(hWndParent, bAlwaysTip, bBalloonTip);
    m_fenster->maxBreite = m_maxBreite;
}

void clsToolTipDeluxe::MaxWidth(int lMaxWidth) {
    m_maxBreite = lMaxWidth;
    if (!m_fenster) return;
    m_fenster->maxBreite = lMaxWidth;
    m_fenster->erneuern();
}

void clsToolTipDeluxe::VisibleTime(int lTime) {
    if (m_fenster) m_fenster->sichtbarZeit = std::clamp(lTime, 0, LaengsteZeit);
}

void clsToolTipDeluxe::DelayTime(int lTime) {
    if (m_fenster) m_fenster->verzoegerung = std::clamp(lTime, 0, LaengsteZeit);
}

void clsToolTipDeluxe::ToolTipTextColor(quint32 lColor) {
    if (!m_fenster) return;
    m_fenster->textFarbe = FarbeAusColorref(lColor);
    m_fenster->update();
}

void clsToolTipDeluxe::ToolTipBackColor(quint32 lColor) {
    if (!m_fenster) return;
    m_fenster->hintergrund = FarbeAusColorref(lColor);
    m_fenster->update();
}

void clsToolTipDeluxe::Font(const QFont* objFont) {
    if (!objFont || !m_fenster) return;
    QWidget* bezug = m_fenster->eigner ? m_fenster->eigner : m_fenster.data();
    int hoehe;
    if (objFont->pointSizeF() > 0)
        hoehe = FontHoehe(objFont->pointSizeF(), bezug->logicalDpiY());
    else
        hoehe = -objFont->pixelSize();  // a font given in pixels already has its height

    QFont schrift(objFont->family());
    if (hoehe != 0)
        schrift.setPixelSize(std::abs(hoehe));
    else
        schrift.setPixelSize(QFontInfo(QToolTip::font()).pixelSize());  // height 0: the usual size
    schrift.setWeight(objFont->bold() ? QFont::Bold : QFont::Normal);
    schrift.setItalic(objFont->italic());
    schrift.setUnderline(objFont->underline());
    schrift.setStrikeOut(objFont->strikeOut());
    m_fenster->schrift = schrift;
    m_fenster->schriftHoehe = hoehe;
    m_fenster->erneuern();
}

void clsToolTipDeluxe::AddControl(QWidget* objControl, const QString& strCaption, bool bCenterToolTip) {
    if (m_fenster && objControl) m_fenster->registrieren(objControl, strCaption, bCenterToolTip);
}

void clsToolTipDeluxe::SetToolTipTitle(const QString& strTitle, int iTitleIcon) {
    if (!m_fenster) return;
    m_fenster->titel = strTitle;
    m_fenster->symbol = iTitleIcon;
    m_fenster->erneuern();
}

bool clsToolTipDeluxe::ZeigeFuer(QWidget* objControl) { return m_fenster && m_fenster->Zeigen(objControl); }

void clsToolTipDeluxe::Verbergen() {
    if (m_fenster) m_fenster->Verbergen();
}

int clsToolTipDeluxe::FontHoehe(double punkte, int dpiY) { return -mulDiv(PunkteRunden(punkte), dpiY, 72); }

QColor clsToolTipDeluxe::FarbeAusColorref(quint32 lColor) { return FarbeVonColorref(lColor); }

bool clsToolTipDeluxe::IstErstellt() const { return !m_fenster.isNull(); }

int clsToolTipDeluxe::SichtbarZeit() const { return m_fenster ? m_fenster->sichtbarZeit : StandardSichtbarZeit; }

int clsToolTipDeluxe::Verzoegerung() const { return m_fenster ? m_fenster->verzoegerung : StandardVerzoegerung; }

QColor clsToolTipDeluxe::TextFarbe() const {
    return m_fenster ? m_fenster->textFarbe : QToolTip::palette().color(QPalette::ToolTipText);
}

QColor clsToolTipDeluxe::HintergrundFarbe() const {
    return m_fenster ? m_fenster->hintergrund : QToolTip::palette().color(QPalette::ToolTipBase);
}

QFont clsToolTipDeluxe::Schrift() const { return m_fenster ? m_fenster->schrift : QToolTip::font(); }

int clsToolTipDeluxe::SchriftHoehe() const { return m_fenster ? m_fenster->schriftHoehe : 0; }

bool clsToolTipDeluxe::IstBallon() const { return m_fenster && m_fenster->ballon; }

QString clsToolTipDeluxe::TextVon(const QWidget* objControl) const {
    return m_fenster ? m_fenster->werkzeuge.value(objControl).text : QString();
}

QString clsToolTipDeluxe::Titel() const { return m_fenster ? m_fenster->titel : QString(); }

int clsToolTipDeluxe::TitelSymbol() const { return m_fenster ? m_fenster->symbol : 0; }

QWidget* clsToolTipDeluxe::ZeigtFuer() const {
    return m_fenster && m_fenster->isVisible() ? m_fenster->gezeigt.data() : nullptr;
}

QStringList clsToolTipDeluxe::AngezeigteZeilen() const {
    QStringList ergebnis;
    if (!ZeigtFuer()) return ergebnis;
    ergebnis = m_fenster->satz.Zeilen();
    return ergebnis;
}

int clsToolTipDeluxe::TextBreite() const { return ZeigtFuer() ? m_fenster->textBreite : 0; }

QWidget* clsToolTipDeluxe::tipFenster() const { return m_fenster.data(); }
