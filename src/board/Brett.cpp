// The one road with its pipeline, candidates, the conflict check, statistics and undo.
#include "board/Brett.h"

#include <utility>

Brett::Brett(Startwerte werte, QObject* parent) : QObject(parent), m_werte(std::move(werte)) {}

void Brett::Starten(const std::function<void()>& vorAufnahme) {
    NotizenGrundstellung();
    BeispielLaden();
    for (int n = 0; n < AnzahlZellen; ++n) NotizenStartwert(n);
    if (vorAufnahme) vorAufnahme();
    AufnahmeStarten();
}

void Brett::tipRegistrieren(int n, const QString& text) {
    const bool anders = m_notizen.SetzeTip(n, text);
    emit tipRegistriert(n);
    if (anders) emit tipGeaendert(n);
}

void Brett::setzeTipTitel(TipTitel titel) {
    m_tipTitel = titel;
    emit tipTitelGesetzt();
}

Zelle Brett::zelle(int i) const {
    const ZellAnsicht& a = m_anzeige.ansicht(i);
    return Zelle{m_gitter.Text(i), m_gitter.Gesperrt(i), Farbe::VonHintergrund(a.hintergrund),
                 Farbe::VonUrteil(a.urteil, m_anzeige.NormalFarbe()), a.WhatsThisHelpID};
}

// --- the one road ------------------------------------------------------------------------------

void Brett::ZelleSchreiben(int i, const QString& text) {
    if (i < 0 || i > 80) return;
    if (!m_gitter.SetzeText(i, text)) return;  // an assignment that changes nothing is no change
    zelleMelden(i);

    // 1. the hint line speaks of the latest change only
    setzeHinweis(QString());
    // 2. the font command is available only right after a task was written
    m_geaendert = true;
    setzeMenue(m_anzeige.Menue().menBearbFont, !m_geaendert);
    // 3. statistics
    StatistikAnzeigen();
    // 4. candidates
    KandidatenBerechnen();
    // 5. undo
    ZugAufzeichnen(i);
    // 6. digit markers, from the candidates just computed
    if (m_gitter.Gefuellt(i)) {
        for (int d = 1; d <= 9; ++d) SetzeMarker(Marker::Index(i, d), false);
        if (m_marker.An(m_gitter.Wert(i))) KleineZahlenZeigen(m_gitter.Wert(i));
    } else if (m_aktuelleZahl != 0) {
        KleineZahlenZeigen(m_aktuelleZahl);
    }
    // 7. the check's verdict on the changed cell only
    urteilFaellen(i);
}

void Brett::ZelleLeeren(int i) {
    if (m_gitter.Gefuellt(i)) m_aktuelleZahl = m_gitter.Wert(i);
    ZelleSchreiben(i, QString());
    if (m_aktuelleZahl != 0 && m_marker.An(m_aktuelleZahl)) KleineZahlenZeigen(m_aktuelleZahl);
}

void Brett::setzeMenue(bool& eintrag, bool wert) {
    if (eintrag == wert) return;
    eintrag = wert;
    emit menueGeaendert();
}

void Brett::SetzeHintergrund(int i, Hintergrund h) {
    if (m_anzeige.SetzeHintergrund(i, h)) zelleMelden(i);
}

void Brett::setzeUrteil(int i, Urteil u) {
    if (m_anzeige.SetzeUrteil(i, u)) zelleMelden(i);
}

void Brett::SetzeNormalFarbe(std::uint32_t farbe) {
    // The grid is built anew in the new colour: every digit takes it, red marks included.
    const bool anders = farbe != m_anzeige.NormalFarbe();
    m_anzeige.SetzeNormalFarbe(farbe);
    for (int i = 0; i < AnzahlZellen; ++i) {
        const bool rot = m_anzeige.SetzeUrteil(i, Urteil::Keins);
        if (rot || anders) zelleMelden(i);
    }
}

void Brett::setzeHinweis(const QString& text) {
    if (m_anzeige.SetzeHinweis(text)) emit hinweisGeaendert();
}

void Brett::SetzeMeldung(const QString& text) {
    m_anzeige.SetzeMeldung(text);
    emit meldungGeaendert();
}

void Brett::SetzeTitel(const QString& titel) {
    m_anzeige.SetzeTitel(titel);
    emit titelGeaendert();
}

void Brett::SetzeFestgelegteAusblenden(bool an) {
    m_anzeige.SetzeFestgelegteAusblenden(an);
    emit ansichtGeaendert();
    KandidatenBerechnen();
}

void Brett::TastenfeldOeffnen(int i) {
    m_anzeige.TastenfeldOeffnen(i);
    FokusSetzen(i);
    emit tastenfeldGeaendert();
}

void Brett::TastenfeldSchliessen() {
    m_anzeige.SetzeTastenfeld(false);
    emit tastenfeldGeaendert();
}

// --- candidates --------------------------------------------------------------------------------

void Brett::KandidatenBerechnen() {
    m_gitter.KandidatenBerechnen();
    m_anzeige.MoeglicheAufbauen(m_gitter);
    if (m_sammeln)
        m_moeglicheOffen = true;
    else
        emit moeglicheGeaendert();
}

void Brett::zelleMelden(int i) {
    if (m_sammeln)
        m_zellenOffen.set(i);
    else
        emit zelleGeaendert(i);
}

Brett::Sammeln::~Sammeln() {
    if (--m_b.m_sammeln) return;
    // Each changed cell once; a marker only when it ends up other than it was.
    const std::bitset<AnzahlZellen> zellen = std::exchange(m_b.m_zellenOffen, {});
    for (int i = 0; i < AnzahlZellen; ++i)
        if (zellen[i]) emit m_b.zelleGeaendert(i);
    const std::bitset<AnzahlMarker> marker = std::exchange(m_b.m_markerOffen, {});
    for (int k = 0; k < AnzahlMarker; ++k)
        if (marker[k] && m_b.m_marker.Sichtbar(k) != m_b.m_markerVorher[k])
            emit m_b.markerGeaendert(k, m_b.m_marker.Sichtbar(k));
    if (std::exchange(m_b.m_moeglicheOffen, false)) emit m_b.moeglicheGeaendert();
    if (std::exchange(m_b.m_statistikOffen, false)) emit m_b.statistikGeaendert();
    for (int n = std::exchange(m_b.m_vollendetOffen, 0); n > 0; --n) emit m_b.vollendet();
}

// --- statistics --------------------------------------------------------------------------------

void Brett::StatistikAnzeigen() {
    m_anzeige.StatistikAufbauen(m_gitter.Haeufigkeit());
    if (m_sammeln)
        m_statistikOffen = true;
    else
        emit statistikGeaendert();
    if (m_gitter.Haeufigkeit()[0] != 0) return;
    if (m_sammeln)
        ++m_vollendetOffen;
    else
        emit vollendet();
    setzeMenue(m_anzeige.Menue().menDateiLoesungSpeichern, true);
}

void Brett::LoesungGespeichert() {
    m_anzeige.Menue().menDateiLoesungSpeichern = false;
    emit menueGeaendert();
}

// --- undo --------------------------------------------------------------------------------------

void Brett::ZugAufzeichnen(int i) {
    // The menu follows the count found on entry, before this change's record.
    setzeMenue(m_anzeige.Menue().menBearbZurueck, m_zuege.KannZurueck());
    m_zuege.Aufzeichnen(i, m_gitter);
}

void Brett::Zurueck() {
    if (!m_zuege.KannZurueck()) return;  // the start record is never taken back
    {
        const auto pause = m_zuege.Anhalten();
        const ZugTyp r = m_zuege.Letzter();
        ZelleSchreiben(r.Feld, r.Alt == QLatin1Char('0') ? QString() : QString(r.Alt));
        m_zuege.Zurueckgenommen();
    }
    if (!m_zuege.KannZurueck()) setzeMenue(m_anzeige.Menue().menBearbZurueck, false);
}

void Brett::AufnahmeStarten() {
    m_zuege.Starten();
    ZugAufzeichnen(0);
}
