#include "files/Dateibefehle.h"

#include <QFileInfo>

#include "board/Brett.h"
#include "dienste/Dialogdienst.h"
#include "dienste/Meldungsdienst.h"
#include "files/FormatDateien.h"
#include "basis/Pfade.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");

// The state file to thaw: only an ordinary file counts.
bool istDatei(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.exists() && info.isFile();
}
}  // namespace

Dateibefehle::Dateibefehle(Brett& brett, Meldungsdienst* meldung, Dialogdienst* dialoge)
    : m_brett(brett), m_meldung(meldung), m_dialoge(dialoge) {}

QString Dateibefehle::Filter() {
    const QChar nul(0);
    return QStringLiteral("Sudokus (*") + QStringLiteral(".SUO") + QStringLiteral(")") + nul + QStringLiteral("*") +
           QStringLiteral(".SUO") + nul + QStringLiteral("Alle Dateien (*.*)") + nul + QStringLiteral("*.*") + nul;
}

QString Dateibefehle::NeuerDateiname() const {
    int gesperrt = 0;
    for (int i = 0; i < 81; ++i) gesperrt += m_brett.zelle(i).Locked;
    return Formate::NeuerDateiname(m_brett.DatenPfad, gesperrt, uhr());
}

void Dateibefehle::fehlerZeigen(const QString& text) {
    if (!m_meldung) return;
    Meldung m;
    m.text = text;
    m.titel = QStringLiteral("Fehler!");
    m.symbol = MeldungsSymbol::Stop;
    m_meldung->zeigen(m);
}

void Dateibefehle::meldungOhneTitel(const QString& text) {
    if (!m_meldung) return;
    Meldung m;
    m.text = text;
    m_meldung->zeigen(m);
}

QString Dateibefehle::gespeichertText() const {
    const QString& datei = m_brett.AufgabeDatei();
    return QStringLiteral("Sudoku wurde als ") + CRLF + Pfade::DateinameVon(datei) + CRLF +
           QStringLiteral("im Verzeichnis ") + CRLF + Pfade::VerzeichnisVon(datei) + CRLF + QStringLiteral("gespeichert");
}

// --- Aufgabe > Laden ---------------------------------------------------------------------------

void Dateibefehle::AufgabeLadenKlick() {
    AufgabeLaden(m_dialoge ? m_dialoge->ShowOpenDialog(Filter(), m_brett.DatenPfad) : QString());
}

void Dateibefehle::AufgabeLaden(const QString& pfad) {
    const QString vorher = m_brett.AufgabeDatei();
    if (!pfad.isEmpty()) {
        const Formate::AufgabeGelesen gelesen = Formate::AufgabeDateiLesen(pfad, m_brett.ProduktName);
        if (!gelesen.ok) {
            // Nothing of the file is taken over, and the status keeps what it said.
            if (!gelesen.lesefehler.isEmpty()) {
                fehlerZeigen(gelesen.lesefehler);
            } else if (m_meldung) {
                Meldung m;
                m.text = Pfade::PfadKuerzen(pfad, 50) + CRLF + QStringLiteral("...ist keine gültige Sudoku-Aufgabe");
                m.titel = QStringLiteral("Fehler!");
                m.symbol = MeldungsSymbol::Ausruf;
                m.knoepfe = MeldungsKnoepfe::OkHilfe;
                m.hilfeDatei = PopupHilfeDatei;
                m.hilfeId = 20;
                m_meldung->zeigen(m);
            }
            m_brett.SetzeAufgabeDatei(vorher);
            m_brett.TitelAnzeigen();
            return;
        }
        m_brett.SetzeAufgabeDatei(pfad);
        m_brett.AufgabeAusText(gelesen.vorgabe);
        m_brett.AufgabeEintragen();
    }
    m_brett.TitelAnzeigen();
    const QString& datei = m_brett.AufgabeDatei();
    m_brett.SetzeMeldung(QStringLiteral("Sudoku ") + CRLF + Pfade::DateinameVon(datei) + CRLF +
                         QStringLiteral("wurde aus Verzeichnis ") + CRLF + Pfade::VerzeichnisVon(datei) + CRLF +
                         QStringLiteral("geladen"));
}

// --- writing a task file -----------------------------------------------------------------------

bool Dateibefehle::aufgabeDateiSchreiben(const QString& pfad) {
    const Textdatei::Geschrieben erg =
        Formate::AufgabeDateiSchreiben(pfad, m_brett.ProduktName, m_brett.Stand().Vorgabe);
    if (!erg.ok) {
        fehlerZeigen(erg.fehler);
        return false;
    }
    m_brett.SetzeTitel(m_brett.ProduktName + QLatin1Char(' ') + Pfade::DateinameVon(m_brett.AufgabeDatei()));
    m_brett.SetzeMeldung(gespeichertText());
    return true;
}

bool Dateibefehle::AufgabeSchreiben(const QString& pfad) {
    // Hidden files, special files and links count too: none of them is replaced unasked.
    if (Pfade::DateiVorhanden(pfad)) return false;
    return aufgabeDateiSchreiben(pfad);
}

void Dateibefehle::AufgabeSpeichernKlick() {
    const QString kandidat = Pfade::PfadVerbinden(m_brett.DatenPfad, m_brett.AufgabeDatei());
    bool geschrieben = false;
    if (Pfade::DateiVorhanden(kandidat)) {
        meldungOhneTitel(QStringLiteral("Datei vorhanden"));
    } else {
        const QString vorher = m_brett.AufgabeDatei();
        if (vorher.isEmpty()) m_brett.SetzeAufgabeDatei(NeuerDateiname());
        geschrieben = AufgabeSchreiben(m_brett.AufgabeDatei());
        if (!geschrieben) m_brett.SetzeAufgabeDatei(vorher);
    }
    // Only what was written is reported as saved.
    m_brett.SetzeMeldung(geschrieben ? gespeichertText() : QStringLiteral("Sudoku wurde nicht gespeichert"));
}

void Dateibefehle::AufgabeSpeichernUnterKlick() {
    const QString vorher = m_brett.AufgabeDatei();
    const QString vorschlag = vorher.isEmpty() ? NeuerDateiname() : vorher;
    QString pfad = m_dialoge ? m_dialoge->ShowSaveDialog(Filter(), m_brett.DatenPfad, vorschlag,
                                                          QStringLiteral("Datei speichern unter"))
                             : QString();
    if (pfad.isEmpty()) return;  // cancelled: the current task file stays
    pfad = Formate::MitAufgabeEndung(pfad);
    m_brett.SetzeAufgabeDatei(pfad);
    if (!Pfade::PfadExistiert(pfad) && !Pfade::DateiVorhanden(pfad)) {
        if (!AufgabeSchreiben(pfad)) m_brett.SetzeAufgabeDatei(vorher);
        return;
    }
    Antwort antwort = Antwort::Nein;
    if (m_meldung) {
        Meldung m;
        m.text = Pfade::DateinameVon(pfad) + CRLF + QStringLiteral(" überschreiben?");
        m.titel = QStringLiteral("Datei");
        m.symbol = MeldungsSymbol::Frage;
        m.knoepfe = MeldungsKnoepfe::JaNeinHilfe;
        m.vorgabe = Antwort::Ja;
        m.hilfeDatei = HilfeDatei;
        m.hilfeId = 200;
        antwort = m_meldung->zeigen(m);
    }
    if (antwort == Antwort::Ja) {
        if (!aufgabeDateiSchreiben(pfad)) m_brett.SetzeAufgabeDatei(vorher);
    } else {
        m_brett.SetzeMeldung(QStringLiteral("Sudoku wurde nicht gespeichert"));
    }
}

// --- Lösung > Speichern ------------------------------------------------------------------------

void Dateibefehle::LoesungSpeichernKlick() {
    const QString name = Formate::LoesungsDateiname(m_brett.AufgabeDatei(), NeuerDateiname());
    const Textdatei::Geschrieben erg =
        Formate::LoesungDateiSchreiben(name, m_brett.ProduktName, m_brett.ZiffernText(), m_brett.GesperrtText());
    if (!erg.ok) {
        fehlerZeigen(erg.fehler);
        return;
    }
    m_brett.LoesungGespeichert();
}

// --- Zustand -----------------------------------------------------------------------------------

void Dateibefehle::ZustandEinfrierenKlick() {
    Formate::Notizen notizen;
    for (int i = 0; i < 81; ++i) notizen[i] = m_brett.notiz(i).Text;
    const Textdatei::Geschrieben erg =
        Formate::ZustandDateiSchreiben(ZustandDatei, m_brett.ProduktName, m_brett.AufgabeDatei(),
                                       m_brett.ZiffernText(), m_brett.GesperrtText(), notizen);
    if (!erg.ok) fehlerZeigen(erg.fehler);
}

void Dateibefehle::ZustandAuftauenKlick() {
    if (!istDatei(ZustandDatei)) {
        meldungOhneTitel(QStringLiteral("Fehler: keine Zustandsdatei"));
        m_brett.TitelAnzeigen();
        return;
    }
    const Formate::ZustandGelesen z = Formate::ZustandDateiLesen(ZustandDatei, m_brett.ProduktName);
    if (!z.ok) {
        if (!z.lesefehler.isEmpty())
            fehlerZeigen(z.lesefehler);
        else
            meldungOhneTitel(QStringLiteral("Fehler: keine Zustandsdatei"));
        m_brett.TitelAnzeigen();
        return;
    }
    m_brett.SetzeAufgabeDatei(z.aufgabeDatei);
    for (int i = 0; i < 81; ++i)
        m_brett.SetzeAufgabe(ZeileVon(i), SpalteVon(i),
                             z.gesperrt[i] == QLatin1Char('1') ? z.ziffern[i].unicode() - u'0' : 0);
    m_brett.AufgabeEintragen();
    for (int i = 0; i < 81; ++i)
        if (!m_brett.zelle(i).Locked && z.gelesen[i]) m_brett.NotizWiederherstellen(i, z.notizen[i]);
    for (int i = 0; i < 81; ++i)
        if (z.ziffern[i] != QLatin1Char('0')) m_brett.ZelleSchreiben(i, QString(z.ziffern[i]));
    m_brett.TitelAnzeigen();
}
