// The cells, the change pipeline, candidates, the conflict check, statistics and undo.
#include "board/Brett.h"

#include "dienste/Klangdienst.h"
#include "dienste/Meldungsdienst.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");

inline QChar ziffer(int d) { return QChar(u'0' + d); }
}  // namespace

Brett::Brett(Dienste dienste, QObject* parent) : QObject(parent), m_dienste(dienste) {
    // The history starts with the single slot 0; the start record fills it at the end of start-up.
    m_zuege.resize(1);
    m_moeglicheSchluessel.fill(-1);
    for (int n = 1; n <= 10; ++n) {
        m_menue.menKleineZahlen[n] = true;
        m_menue.menKleineZahlenLoeschen[n] = false;
    }
}

void Brett::beep() {
    if (m_dienste.klang) m_dienste.klang->piepen();
}

// --- cells -------------------------------------------------------------------------------------

void Brett::ZelleSchreiben(int i, const QString& text) {
    if (i < 0 || i > 80) return;
    Zelle& z = m_zellen[i];
    if (z.Text == text) return;  // an assignment that changes nothing is no change
    z.Text = text;
    m_wert[i] = IstGefuellt(text) ? text[0].unicode() - u'0' : 0;
    emit zelleGeaendert(i);

    // 1. the hint line speaks of the latest change only
    setzeHinweis(QString());
    // 2. the font command is available only right after a task was written
    m_geaendert = true;
    if (m_menue.menBearbFont != !m_geaendert) {
        m_menue.menBearbFont = !m_geaendert;
        menueMeldung();
    }
    // 3. statistics
    StatistikAnzeigen();
    // 4. candidates
    KandidatenBerechnen();
    // 5. undo
    ZugAufzeichnen(i);
    // 6. digit markers, from the candidates just computed
    if (Gefuellt(i)) {
        for (int d = 1; d <= 9; ++d) setzeMarker(MarkerIndex(i, d), false);
        if (m_kleineZahlenAn[Wert(i)]) KleineZahlenZeigen(Wert(i));
    } else if (m_aktuelleZahl != 0) {
        KleineZahlenZeigen(m_aktuelleZahl);
    }
    // 7. conflict colour of the changed cell only
    if (m_pruefungEin) setzeForeColor(i, IstLogisch(i) ? m_normalFarbe : Farbe::Rot);
}

QString Brett::ZiffernText() const {
    QString s(81, QLatin1Char('0'));
    for (int i = 0; i < 81; ++i)
        if (m_wert[i]) s[i] = ziffer(m_wert[i]);
    return s;
}

QString Brett::GesperrtText() const {
    QString s(81, QLatin1Char('0'));
    for (int i = 0; i < 81; ++i)
        if (m_zellen[i].Locked) s[i] = QLatin1Char('1');
    return s;
}

void Brett::AufgabeAusText(const QString& ziffern81) {
    for (int i = 0; i < 81; ++i) {
        int d = 0;
        if (i < ziffern81.size() && ziffern81[i] >= QLatin1Char('0') && ziffern81[i] <= QLatin1Char('9'))
            d = ziffern81[i].unicode() - u'0';
        m_aufgabe[ZeileVon(i)][SpalteVon(i)] = d;
    }
}

void Brett::setzeBackColor(int i, std::uint32_t farbe) {
    if (m_zellen[i].BackColor == farbe) return;
    m_zellen[i].BackColor = farbe;
    emit zelleGeaendert(i);
}

void Brett::setzeForeColor(int i, std::uint32_t farbe) {
    if (m_zellen[i].ForeColor == farbe) return;
    m_zellen[i].ForeColor = farbe;
    emit zelleGeaendert(i);
}

void Brett::SetzeNormalFarbe(std::uint32_t farbe) {
    // The grid is built anew in the new colour: every digit takes it, red marks included.
    m_normalFarbe = farbe;
    for (int i = 0; i < 81; ++i) setzeForeColor(i, farbe);
}

void Brett::setzeHinweis(const QString& text) {
    if (m_lblHinweis == text) return;
    m_lblHinweis = text;
    emit hinweisGeaendert();
}

void Brett::SetzeMeldung(const QString& text) {
    m_lblMeldung = text;
    emit meldungGeaendert();
}

void Brett::SetzeTitel(const QString& titel) {
    m_titel = titel;
    emit titelGeaendert();
}

// --- candidates --------------------------------------------------------------------------------

namespace {
// One line of lstMoegliche: the cell's place, then its digit or its candidates.
QString moeglicheZeile(int i, int wert, const FeldKandidaten& k) {
    static const QString festgelegt = QStringLiteral("\tfestgelegt");
    static const QString eintragen = QStringLiteral("  Eintragen!");
    static const QString fehler = QStringLiteral("  Fehler!");
    QString zeilenText;
    zeilenText.reserve(48);
    zeilenText += QLatin1String("\tZeile ");
    zeilenText += ziffer(ZeileVon(i));
    zeilenText += QLatin1String("  Spalte ");
    zeilenText += ziffer(SpalteVon(i));
    zeilenText += QLatin1String(":   \t");
    if (wert) {
        zeilenText += ziffer(wert);
        zeilenText += festgelegt;
        return zeilenText;
    }
    for (int d = 1; d <= 9; ++d) {
        if (!k.Moeglich[d]) continue;
        zeilenText += ziffer(d);
        zeilenText += QLatin1Char(' ');
    }
    if (k.Anzahl == 1) zeilenText += eintragen;
    if (k.Anzahl == 0) zeilenText += fehler;
    return zeilenText;
}
}  // namespace

void Brett::KandidatenBerechnen() {
    // Digits present in every row, column and block; a cell's candidates are those in none of
    // its three. The same result as visiting the 27 cells of every empty cell, in a fraction of
    // the steps.
    std::array<unsigned, 10> zeile{}, spalte{}, block{};
    for (int i = 0; i < 81; ++i) {
        if (!m_wert[i]) continue;
        const unsigned bit = 1u << m_wert[i];
        const int r = ZeileVon(i), c = SpalteVon(i);
        zeile[r] |= bit;
        spalte[c] |= bit;
        block[(r - 1) / 3 * 3 + (c - 1) / 3 + 1] |= bit;
    }

    // A write changes the candidates of its row, column and block only: the other cells keep
    // their line, shared with the list.
    m_lstMoegliche.clear();
    for (int i = 0; i < 81; ++i) {
        FeldKandidaten& k = m_kandidaten[i];
        const int r = ZeileVon(i), c = SpalteVon(i);
        int schluessel;
        if (m_wert[i]) {
            k.Moeglich.fill(false);
            k.Anzahl = -1;
            schluessel = 1024 + m_wert[i];
        } else {
            const unsigned besetzt = zeile[r] | spalte[c] | block[(r - 1) / 3 * 3 + (c - 1) / 3 + 1];
            k.Anzahl = 0;
            k.Moeglich[0] = false;
            for (int d = 1; d <= 9; ++d) {
                k.Moeglich[d] = !(besetzt & (1u << d));
                if (k.Moeglich[d]) ++k.Anzahl;
            }
            schluessel = int(~besetzt & 0x3FEu);
        }
        if (m_moeglicheSchluessel[i] != schluessel) {
            m_moeglicheSchluessel[i] = schluessel;
            m_moeglicheZeile[i] = moeglicheZeile(i, m_wert[i], k);
        }
        if (m_wert[i] && m_festgelegteAusblenden) continue;
        m_lstMoegliche.append(m_moeglicheZeile[i]);
    }
    emit moeglicheGeaendert();
}

void Brett::chkAusblendenKlick(bool angehakt) {
    m_festgelegteAusblenden = angehakt;
    emit ansichtGeaendert();
    KandidatenBerechnen();
}

namespace {
// Row and column read out of a line of lstMoegliche; 0 when the line holds none.
int zifferNach(const QString& zeile, QLatin1String marke) {
    const int p = zeile.indexOf(marke);
    if (p < 0 || p + marke.size() >= zeile.size()) return 0;
    const QChar ch = zeile[p + marke.size()];
    return (ch >= QLatin1Char('1') && ch <= QLatin1Char('9')) ? ch.unicode() - u'0' : 0;
}
}  // namespace

void Brett::lstMoeglicheKlick(int zeile) {
    if (zeile < 0 || zeile >= m_lstMoegliche.size()) return;
    const QString& text = m_lstMoegliche[zeile];
    const int r = zifferNach(text, QLatin1String("Zeile "));
    const int c = zifferNach(text, QLatin1String("Spalte "));
    if (!r || !c) return;
    FokusSetzen(FeldNr(r, c));
}

void Brett::lstMoeglicheDoppelKlick(int zeile) {
    if (zeile < 0 || zeile >= m_lstMoegliche.size()) return;
    const QString text = m_lstMoegliche[zeile];
    const int r = zifferNach(text, QLatin1String("Zeile "));
    const int c = zifferNach(text, QLatin1String("Spalte "));
    if (!r || !c) return;
    const int n = FeldNr(r, c);
    FokusSetzen(n);
    // The first entry stands behind the column digit, its colon, three blanks and the tab.
    const int p = text.indexOf(QString(ziffer(c)) + QLatin1Char(':'));
    if (p < 0 || p + 6 >= text.size()) return;
    const QChar eintrag = text[p + 6];
    if (m_kandidaten[n].Anzahl == 1) ZelleSchreiben(n, QString(eintrag));
}

void Brett::cmdTestenKlick() {
    int i = m_aktuellesFeld + 1;
    while (i <= 80 && Gefuellt(i)) ++i;
    Meldung m;
    if (i > 80) {
        m.text = QStringLiteral("Das war das letzte");
    } else {
        int b = 1;
        while (b <= 9 && !m_kandidaten[i].Moeglich[b]) ++b;
        m.text = QStringLiteral("Feld ") + QString::number(i) + CRLF + QStringLiteral("Zeile ") +
                 QString::number(ZeileVon(i)) + QStringLiteral("   Spalte ") + QString::number(SpalteVon(i)) +
                 CRLF + QStringLiteral("Möglich: ") +
                 (b <= 9 ? QString::number(b) : QStringLiteral("keine"));
    }
    if (m_dienste.meldung) m_dienste.meldung->zeigen(m);
}

int Brett::menAnsichtMoeglicheKlick() {
    m_menue.menAnsichtMoegliche = !m_menue.menAnsichtMoegliche;
    emit menueGeaendert();
    emit ansichtGeaendert();
    return m_menue.menAnsichtMoegliche ? 1 : -1;
}

void Brett::menAnsichtStatistikKlick() {
    m_menue.menAnsichtStatistik = !m_menue.menAnsichtStatistik;
    emit menueGeaendert();
    emit ansichtGeaendert();
}

// --- conflict check ----------------------------------------------------------------------------

bool Brett::IstLogisch(int k) {
    if (!Gefuellt(k)) return false;
    const int d = Wert(k);
    const int r = ZeileVon(k), c = SpalteVon(k);
    int inZeile = 0, inSpalte = 0, inBlock = 0;
    for (int j = 1; j <= 9; ++j) {
        inZeile += Wert(FeldNr(r, j)) == d;
        inSpalte += Wert(FeldNr(j, c)) == d;
    }
    const int bz = BlockStart(r), bs = BlockStart(c);
    for (int zz = bz; zz < bz + 3; ++zz)
        for (int ss = bs; ss < bs + 3; ++ss) inBlock += Wert(FeldNr(zz, ss)) == d;
    const bool fehler = inZeile > 1 || inSpalte > 1 || inBlock > 1;
    if (fehler)
        setzeHinweis(QStringLiteral("Fehler in Zeile ") + QString::number(r) + QStringLiteral(" Spalte ") +
                     QString::number(c));
    return !fehler;
}

void Brett::optPruefungKlick(int index) {
    if (index > 1) {
        NichtVerfuegbar();
        index = 0;  // selecting "Keine Prüfung" by program runs its own action
    }
    m_pruefungsModus = index;
    if (index == 0) {
        m_pruefungEin = false;
        for (int i = 0; i < 81; ++i) setzeForeColor(i, m_normalFarbe);
    } else {
        m_pruefungEin = true;
    }
    emit ansichtGeaendert();
}

void Brett::NichtVerfuegbar() {
    Meldung m;
    m.text = QStringLiteral("... ist leider noch nicht verfügbar.") + CRLF + QStringLiteral(" Also: Geduld!");
    m.titel = QStringLiteral("Diese Funktion...");
    m.symbol = MeldungsSymbol::Ausruf;
    m.knoepfe = MeldungsKnoepfe::OkHilfe;
    m.hilfeDatei = PopupHilfeDatei;
    m.hilfeId = 30;
    if (m_dienste.meldung) m_dienste.meldung->zeigen(m);
}

// --- statistics --------------------------------------------------------------------------------

void Brett::StatistikAnzeigen() {
    m_haeufigkeit.fill(0);
    for (int i = 0; i < 81; ++i) ++m_haeufigkeit[m_wert[i]];
    m_lstStatistik.clear();
    for (int n = 1; n <= 9; ++n)
        m_lstStatistik.append(QStringLiteral("Anzahl ") + ziffer(n) + QStringLiteral(": ") +
                              QString::number(m_haeufigkeit[n]) +
                              (m_haeufigkeit[n] == 9 ? QStringLiteral("mal (>> komplett!)") : QStringLiteral("mal")));
    m_lstStatistik.append(QStringLiteral("Anzahl frei: ") + QString::number(m_haeufigkeit[0]));
    if (m_haeufigkeit[0] != 0) {
        emit statistikGeaendert();
        return;
    }
    m_lstStatistik.append(QStringLiteral("Fertig!"));
    emit statistikGeaendert();
    SoundAbspielen();
    if (!m_menue.menDateiLoesungSpeichern) {
        m_menue.menDateiLoesungSpeichern = true;
        menueMeldung();
    }
}

void Brett::LoesungGespeichert() {
    m_menue.menDateiLoesungSpeichern = false;
    menueMeldung();
}

void Brett::SoundAbspielen() {
    const QString datei = ProgrammOrdner + QStringLiteral("/Tada.wav");
    if (m_dienste.klang && m_dienste.klang->abspielen(datei)) return;
    Meldung m;
    m.text = QStringLiteral("Sound konnte nicht gespielt werden");
    m.titel = QStringLiteral("Achtung!");
    m.symbol = MeldungsSymbol::Stop;
    if (m_dienste.meldung) m_dienste.meldung->zeigen(m);
}

// --- undo --------------------------------------------------------------------------------------

void Brett::ZugAufzeichnen(int i) {
    const bool zurueck = m_zugAnzahl >= 2;
    if (m_menue.menBearbZurueck != zurueck) {
        m_menue.menBearbZurueck = zurueck;
        menueMeldung();
    }
    if (!m_zuegeMerken) return;
    m_zuege.resize(m_zugAnzahl + 1);
    m_zuege[m_zugAnzahl] = ZugTyp{i, m_letzterStand[i]};
    ++m_zugAnzahl;
    for (int j = 0; j < 81; ++j) m_letzterStand[j] = m_wert[j] ? ziffer(m_wert[j]) : QLatin1Char('0');
}

void Brett::menBearbZurueckKlick() {
    if (m_zugAnzahl < 2) return;  // the start record is never taken back
    m_zuegeMerken = false;
    const ZugTyp r = m_zuege[m_zugAnzahl - 1];
    ZelleSchreiben(r.Feld, r.Alt == QLatin1Char('0') ? QString() : QString(r.Alt));
    m_letzterStand[r.Feld] = r.Alt;
    --m_zugAnzahl;
    m_zuegeMerken = true;
    if (m_zugAnzahl < 2 && m_menue.menBearbZurueck) {
        m_menue.menBearbZurueck = false;
        menueMeldung();
    }
}

void Brett::AufnahmeStarten() {
    m_zuegeMerken = true;
    ZugAufzeichnen(0);
}
