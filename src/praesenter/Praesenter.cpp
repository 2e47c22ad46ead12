#include "praesenter/Praesenter.h"

#include "basis/Zeilenende.h"
#include "dienste/Leerdienste.h"
#include "praesenter/Schrittbefehl.h"

Praesenter::Praesenter(Brett& brett, Dienste dienste, QObject* parent)
    : QObject(parent),
      m_brett(brett),
      m_dienste{Leerdienste::oderLeer(dienste.meldung, Leerdienste::meldung),
                Leerdienste::oderLeer(dienste.klang, Leerdienste::klang),
                Leerdienste::oderLeer(dienste.tip, Leerdienste::tip)},
      m_schritt(std::make_unique<Schrittbefehl>(brett, *m_dienste.meldung)) {
    // Connected before anyone else hears the board: a tip is registered, and the sound played,
    // before the others hear of the change.
    connect(&m_brett, &Brett::tipRegistriert, this, &Praesenter::tipRegistrieren);
    connect(&m_brett, &Brett::tipTitelGesetzt, this, &Praesenter::tipTitelSetzen);
    connect(&m_brett, &Brett::vollendet, this, &Praesenter::SoundAbspielen);
    connect(&m_brett, &Brett::loesungspruefungUnmoeglich, this, &Praesenter::loesungNichtBereit);
}

Praesenter::~Praesenter() = default;

void Praesenter::tipRegistrieren(int n) { m_dienste.tip->AddControl(n, m_brett.notizen().Tip(n), false); }

void Praesenter::tipTitelSetzen() {
    switch (m_brett.tipTitel()) {
    case TipTitel::Keiner: m_dienste.tip->SetToolTipTitle(QString(), 0); break;
    case TipTitel::MeineNotizen: m_dienste.tip->SetToolTipTitle(QStringLiteral("Meine Notizen:"), 1); break;
    case TipTitel::MeineNotizenBearbeitet: m_dienste.tip->SetToolTipTitle(QStringLiteral("Meine Notizen"), 1); break;
    }
}

// --- candidates, check, statistics -----------------------------------------------------------

void Praesenter::chkAusblendenKlick(bool angehakt) { m_brett.SetzeFestgelegteAusblenden(angehakt); }

void Praesenter::lstMoeglicheKlick(int zeile) {
    const int n = m_brett.anzeige().MoeglicheFeld(zeile);
    if (n < 0) return;
    m_brett.FokusSetzen(n);
}

void Praesenter::lstMoeglicheDoppelKlick(int zeile) {
    const int n = m_brett.anzeige().MoeglicheFeld(zeile);
    if (n < 0) return;
    m_brett.FokusSetzen(n);
    // A single candidate is entered; a filled cell, or one with none or several, keeps its text.
    const FeldKandidaten& k = m_brett.gitter().Kandidaten(n);
    if (k.Anzahl != 1) return;
    int d = 1;
    while (!k.Moeglich[d]) ++d;
    m_brett.ZelleSchreiben(n, QString(QChar(u'0' + d)));
}

void Praesenter::cmdTestenKlick() {
    const Gitter& g = m_brett.gitter();
    int i = m_brett.AktuellesFeld() + 1;
    while (i <= 80 && g.Gefuellt(i)) ++i;
    QString text = QStringLiteral("Das war das letzte");
    if (i <= 80) {
        int b = 1;
        while (b <= 9 && !g.Kandidaten(i).Moeglich[b]) ++b;
        text = QStringLiteral("Feld ") + QString::number(i) + CRLF + ZellenOrt(i, 3) + CRLF +
               QStringLiteral("Möglich: ") + (b <= 9 ? QString::number(b) : QStringLiteral("keine"));
    }
    m_dienste.meldung->Zeigen({.text = text});
}

int Praesenter::menAnsichtMoeglicheKlick() {
    MenueZustand& menue = m_brett.menue();
    menue.menAnsichtMoegliche = !menue.menAnsichtMoegliche;
    m_brett.MenueMelden();
    m_brett.AnsichtMelden();
    return menue.menAnsichtMoegliche ? 1 : -1;
}

void Praesenter::menAnsichtStatistikKlick() {
    MenueZustand& menue = m_brett.menue();
    menue.menAnsichtStatistik = !menue.menAnsichtStatistik;
    m_brett.MenueMelden();
    m_brett.AnsichtMelden();
}

void Praesenter::optPruefungKlick(int index) {
    Pruefmodus modus = index >= 0 && index < AnzahlPruefmodi ? Pruefmodus(index) : Pruefmodus::Keine;
    // A solution check that cannot judge says why; "Keine Prüfung" is selected by program then.
    if (modus == Pruefmodus::Loesung) {
        const Loesungspruefung::Bereitschaft b = m_brett.LoesungVorbereiten();
        if (b != Loesungspruefung::Bereitschaft::Bereit) {
            loesungNichtBereit(b);
            modus = Pruefmodus::Keine;
        }
    }
    m_brett.PruefmodusSetzen(modus);
}

void Praesenter::loesungNichtBereit(Loesungspruefung::Bereitschaft warum) {
    QString text;
    switch (warum) {
    case Loesungspruefung::Bereitschaft::KeineAufgabe:
        text = QStringLiteral("... geht nur mit einer festgelegten Aufgabe.") + CRLF +
               QStringLiteral(" Also: erst Festlegen oder eine Lösung laden!");
        break;
    case Loesungspruefung::Bereitschaft::KeineLoesung:
        text = QStringLiteral("... findet für diese Aufgabe keine Lösung.") + CRLF +
               QStringLiteral(" Also: die Aufgabe prüfen!");
        break;
    case Loesungspruefung::Bereitschaft::Mehrdeutig:
        text = QStringLiteral("... findet für diese Aufgabe mehrere Lösungen.") + CRLF +
               QStringLiteral(" Also: eine Lösung laden!");
        break;
    case Loesungspruefung::Bereitschaft::Bereit: return;
    }
    m_dienste.meldung->Zeigen({.text = text,
                               .titel = QStringLiteral("Lösungsprüfung..."),
                               .symbol = MeldungsSymbol::Ausruf,
                               .knoepfe = MeldungsKnoepfe::OkHilfe,
                               .hilfeDatei = m_brett.startwerte().HilfeDatei,
                               .hilfeId = HilfeIdPruefmodi});
}

void Praesenter::NichtVerfuegbar() {
    m_dienste.meldung->Zeigen(
        {.text = QStringLiteral("... ist leider noch nicht verfügbar.") + CRLF + QStringLiteral(" Also: Geduld!"),
         .titel = QStringLiteral("Diese Funktion..."),
         .symbol = MeldungsSymbol::Ausruf,
         .knoepfe = MeldungsKnoepfe::OkHilfe,
         .hilfeDatei = m_brett.startwerte().PopupHilfeDatei,
         .hilfeId = 30});
}

void Praesenter::SoundAbspielen() {
    if (!m_dienste.klang->Abspielen(m_brett.startwerte().KlangDatei)) SoundFehler();
}

void Praesenter::SoundFehler() {
    m_dienste.meldung->Zeigen({.text = QStringLiteral("Sound konnte nicht gespielt werden"),
                               .titel = QStringLiteral("Achtung!"),
                               .symbol = MeldungsSymbol::Stop});
}

// --- notes -------------------------------------------------------------------------------------

void Praesenter::menSichtbarkeitAlleNotizenAutomatischKlick() {
    for (int n = 0; n < AnzahlZellen; ++n) m_brett.NotizAutomatisch(n);
}

void Praesenter::menSichtbarkeitNotizenLoeschenKlick() {
    for (int n = 0; n < AnzahlZellen; ++n) {
        m_brett.NotizLoeschen(n);
        m_brett.FokusSetzen(n);
    }
}

// --- mouse and keypad --------------------------------------------------------------------------

bool Praesenter::MausGedrueckt(int i, Maustaste knopf) {
    m_brett.FarbenZuordnen();
    switch (knopf) {
    case Maustaste::Rechts: {
        m_brett.FokusSetzen(i);
        m_brett.SetzeHintergrund(i, Hintergrund::Angeklickt);
        MenueZustand& menue = m_brett.menue();
        menue.menSichtbarkeitKleineZahlen = QStringLiteral("Kleine Zahlen eintragen");
        if (m_brett.gitter().Gefuellt(i)) {
            menue.mensichtbarkeitStreichen = QStringLiteral("Wo ist die ") +
                                             QString::number(m_brett.gitter().Wert(i)) +
                                             QStringLiteral(" nicht möglich?");
            menue.mensichtbarkeitStreichenEnabled = true;
        } else {
            menue.mensichtbarkeitStreichen = QStringLiteral("Nicht verfügbar");
            menue.mensichtbarkeitStreichenEnabled = false;
        }
        m_brett.MenueMelden();
        return true;
    }
    case Maustaste::Mitte: MausInput(i); return false;
    case Maustaste::Links:
        // A click makes the cell current, also when its window gets the focus only later (its
        // activation, which moves nothing) or not at all (no window manager activates it).
        m_brett.Angeklickt(i);
        return false;
    }
    return false;
}

void Praesenter::MausInput(int i) { m_brett.TastenfeldOeffnen(i); }

void Praesenter::cmdNumKlick(Tastenknopf knopf) {
    const int i = m_brett.AktuellesFeld();
    if (m_brett.gitter().Gesperrt(i)) {
        m_dienste.klang->Piepen();
    } else if (knopf >= Tastenknopf::Eins && knopf <= Tastenknopf::Neun) {
        m_brett.ZelleSchreiben(i, QString(QChar(u'1' + int(knopf))));
    } else if (knopf == Tastenknopf::C) {
        m_brett.ZelleLeeren(i);
    }
    m_brett.TastenfeldSchliessen();
}

// --- digit markers -----------------------------------------------------------------------------

void Praesenter::menKleineZahlenKlick(int index) {
    if (index >= 1 && index <= 9) {
        m_brett.KleineZahlenZeigen(index);
    } else if (index == AlleZiffern) {
        for (int n = 1; n <= 9; ++n) m_brett.KleineZahlenZeigen(n);
        m_brett.menue().menKleineZahlen[AlleZiffern] = false;
        m_brett.menue().menKleineZahlenLoeschen[AlleZiffern] = true;
        m_brett.MenueMelden();
    }
}

// --- the next step -----------------------------------------------------------------------------

void Praesenter::NaechsterSchrittKlick() { m_schritt->Ausfuehren(); }
