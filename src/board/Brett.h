// The board: the 81 cells, the task, the program-wide state, and everything computed from them
// (candidates, check, statistics, undo, notes, digit markers, keypad and task commands).
// It is the only store of the digits; the window mirrors what it holds and forwards the user's events.
// Every change of a cell text goes through ZelleSchreiben(), which runs the change pipeline for that
// cell before it returns. Colours are COLORREF values 0x00BBGGRR; cells are indexed 0..80 row by row.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>

#include "board/Adressen.h"

class Meldungsdienst;
class Klangdienst;
class Tipdienst;

namespace Farbe {
inline constexpr std::uint32_t Schwarz = 0x00000000;
inline constexpr std::uint32_t Weiss = 0x00FFFFFF;
inline constexpr std::uint32_t Hellgrau = 0x00EEEEEE;  // cells given by the task
inline constexpr std::uint32_t Rot = 0x000000FF;       // a digit in conflict
inline constexpr std::uint32_t Gelb = 0x0000FFFF;      // the right-clicked cell
inline constexpr std::uint32_t Orange = 0x000080FF;
inline constexpr std::uint32_t Hellorange = 0x0080C0FF;
}  // namespace Farbe

inline constexpr int HilfeIdVorgabe = 6000;  // What's This topic of a given cell
inline constexpr int HilfeIdFrei = 7000;     // ... of a free cell

struct FeldKandidaten {
    std::array<bool, 10> Moeglich{};  // index 1..9
    int Anzahl = 0;                   // -1 for a filled cell
};

struct SpielStand {
    QString Vorgabe = QString(81, QLatin1Char('0'));
};

struct ZugTyp {
    int Feld = 0;
    QChar Alt;  // "1".."9", or "0" for an empty cell
};

struct Zelle {
    QString Text;
    bool Locked = false;
    std::uint32_t BackColor = Farbe::Weiss;
    std::uint32_t ForeColor = Farbe::Schwarz;
    int WhatsThisHelpID = 0;
};

struct Notiz {
    QString Text;
    bool Locked = false;
};

// Enabled, checked and caption states of the menu entries the board decides.
struct MenueZustand {
    bool menBearbFont = true;               // enabled
    bool menBearbZurueck = true;            // enabled
    bool menDateiLoesungSpeichern = false;  // enabled
    std::array<bool, 11> menKleineZahlen{};         // enabled, index 1..10
    std::array<bool, 11> menKleineZahlenLoeschen{};  // enabled, index 1..10
    bool menAnsichtStatistik = true;   // checked
    bool menAnsichtMoegliche = true;   // checked
    QString mensichtbarkeitStreichen = QStringLiteral("wechselt");
    bool mensichtbarkeitStreichenEnabled = true;
    QString menSichtbarkeitKleineZahlen = QStringLiteral("Mögliche Zahlen anzeigen");
};

class Brett : public QObject {
    Q_OBJECT
public:
    struct Dienste {
        Meldungsdienst* meldung = nullptr;
        Klangdienst* klang = nullptr;
        Tipdienst* tip = nullptr;
    };

    explicit Brett(Dienste dienste, QObject* parent = nullptr);

    // Paths and names set once by start-up.
    QString ProduktName = QStringLiteral("Quintavel");
    QString DatenPfad;
    QString ProgrammOrdner;  // the folder of the program, home of "Tada.wav"
    QString HilfeDatei;
    QString PopupHilfeDatei;

    // --- cells ---------------------------------------------------------------------------------
    // The one filled test: exactly one digit "1".."9". Every other text counts as empty.
    static bool IstGefuellt(const QString& text) {
        return text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9');
    }
    const Zelle& zelle(int i) const { return m_zellen[i]; }
    bool Gefuellt(int i) const { return m_wert[i] != 0; }
    int Wert(int i) const { return m_wert[i]; }  // 0 for an empty cell
    // Sets a cell's text; when it differs from the current one the change pipeline runs.
    void ZelleSchreiben(int i, const QString& text);
    // 81 characters: the digit of every cell, "0" for an empty one; and "1"/"0" for locked cells.
    QString ZiffernText() const;
    QString GesperrtText() const;

    // --- program-wide state --------------------------------------------------------------------
    const std::array<std::array<int, 10>, 10>& Aufgabe() const { return m_aufgabe; }
    void SetzeAufgabe(int zeile, int spalte, int ziffer) { m_aufgabe[zeile][spalte] = ziffer; }
    // Fills the task from 81 characters "0".."9" (anything else counts as 0).
    void AufgabeAusText(const QString& ziffern81);
    const SpielStand& Stand() const { return m_stand; }
    const FeldKandidaten& Kandidaten(int i) const { return m_kandidaten[i]; }
    const std::array<int, 10>& Haeufigkeit() const { return m_haeufigkeit; }
    int AktuellesFeld() const { return m_aktuellesFeld; }
    bool Geaendert() const { return m_geaendert; }
    bool PruefungEin() const { return m_pruefungEin; }
    int PruefungsModus() const { return m_pruefungsModus; }  // the selected option 0..2
    bool FestgelegteAusblenden() const { return m_festgelegteAusblenden; }
    std::uint32_t NormalFarbe() const { return m_normalFarbe; }
    // The text colour of the grid; every cell takes it.
    void SetzeNormalFarbe(std::uint32_t farbe);
    const MenueZustand& Menue() const { return m_menue; }

    // Texts the window shows.
    const QStringList& lstMoegliche() const { return m_lstMoegliche; }
    const QStringList& lstStatistik() const { return m_lstStatistik; }
    const QString& lblHinweis() const { return m_lblHinweis; }
    const QString& lblMeldung() const { return m_lblMeldung; }
    void SetzeMeldung(const QString& text);
    const QString& Titel() const { return m_titel; }
    void SetzeTitel(const QString& titel);
    // Tab positions of lstMoegliche in dialog units (quarters of the average character width).
    static constexpr std::array<int, 3> TabStopps{5, 60, 100};

    // Visibility of the two lists and what belongs to them.
    bool lstStatistikSichtbar() const { return m_menue.menAnsichtStatistik; }
    bool lstMoeglicheSichtbar() const { return m_menue.menAnsichtMoegliche; }

    // --- candidates, check, statistics ---------------------------------------------------------
    void KandidatenBerechnen();
    void chkAusblendenKlick(bool angehakt);
    void lstMoeglicheKlick(int zeile);        // the selected line; outside the list: nothing
    void lstMoeglicheDoppelKlick(int zeile);
    void cmdTestenKlick();
    // Shows or hides the list of possible entries; returns +1 when the window grows by the
    // list's width, -1 when it shrinks by it.
    int menAnsichtMoeglicheKlick();
    void menAnsichtStatistikKlick();
    bool IstLogisch(int k);
    void optPruefungKlick(int index);
    void NichtVerfuegbar();
    void StatistikAnzeigen();
    void SoundAbspielen();
    // A solution file was written: saving it again waits for the next completed board.
    void LoesungGespeichert();

    // --- undo ----------------------------------------------------------------------------------
    const QVector<ZugTyp>& Zuege() const { return m_zuege; }
    int ZugAnzahl() const { return m_zugAnzahl; }
    bool ZuegeMerken() const { return m_zuegeMerken; }
    void SetzeZuegeMerken(bool an) { m_zuegeMerken = an; }
    const QString& LetzterStand() const { return m_letzterStand; }
    void ZugAufzeichnen(int i);
    void menBearbZurueckKlick();
    // End of start-up: recording on, with the start record.
    void AufnahmeStarten();

    // --- notes ---------------------------------------------------------------------------------
    const Notiz& notiz(int n) const { return m_notizen[n]; }
    int NotizEditorFeld() const { return m_notizEditorFeld; }  // note box shown, -1 none
    // The user edited the text in the note box (not taken over into the tip).
    void NotizBearbeitet(int n, const QString& text);
    void NotizenGrundstellung();  // the standard note in every box, editor hidden
    void NotizenStartwert(int n);
    void NotizLoeschen(int n);
    void NotizAutomatisch(int n);
    void menSichtbarkeitNotizenKlick();
    void menSichtbarkeitNotizenAutomatischKlick();
    void menSichtbarkeitAlleNotizenAutomatischKlick();
    void menSichtbarkeitNotizLoeschenKlick();
    void menSichtbarkeitNotizenLoeschenKlick();
    void cmdIstOkKlick();
    static QString StandardNotiz(int n);
    static QString AufgabenNotiz(int n, int ziffer);
    // Restores a note read from a file and registers it as the cell's tip.
    void NotizWiederherstellen(int n, const QString& text);

    // --- task commands -------------------------------------------------------------------------
    const QString& AufgabeDatei() const { return m_aufgabeDatei; }
    void SetzeAufgabeDatei(const QString& pfad) { m_aufgabeDatei = pfad; }
    void TitelAnzeigen();
    void AufgabeEintragen();
    void Festlegen();
    void EigeneEingabenLoeschen();
    void AllesFreigeben();
    void AllesLoeschen();
    void NeueAufgabe();
    void FarbenZuordnen();
    void BeispielLaden();
    // After the grid was built anew: the task on the board written into it again, markers reset.
    void AufgabeNeuEintragen();
    static const char* BeispielAufgabe();  // 81 digits, row by row

    // --- focus, mouse and keypad ---------------------------------------------------------------
    void FokusErhalten(int i);  // the cell got the input focus
    void FokusVerloren(int i);  // the focus moved from the cell to another control
    // The program moves the focus to a cell; when the cell holds it already nothing moves and no
    // focus handling runs.
    void FokusSetzen(int i);
    // Arrow keys move within the row or column and wrap around at the edges.
    enum class Pfeil { Links, Rechts, Hoch, Runter };
    void PfeilTaste(int i, Pfeil richtung);
    enum class Maustaste { Links = 1, Rechts = 2, Mitte = 4 };
    // Returns true when the cell popup menu is to be opened.
    bool MausGedrueckt(int i, Maustaste knopf);
    void MausInput(int i);
    void cmdNumKlick(int index);
    bool TastenfeldSichtbar() const { return m_tastenfeldSichtbar; }
    int TastenfeldZelle() const { return m_tastenfeldZelle; }
    int AktuelleZahl() const { return m_aktuelleZahl; }

    // --- digit markers -------------------------------------------------------------------------
    static constexpr int MarkerIndex(int zelle, int ziffer) { return zelle * 9 + ziffer - 1; }
    bool MarkerSichtbar(int k) const { return m_marker[k]; }
    bool KleineZahlenAn(int n) const { return m_kleineZahlenAn[n]; }
    void KleineZahlenZeigen(int n);
    void KleineZahlenAusblenden(int n);
    void StrgKleineZahlenLoeschen(int welche);
    void menKleineZahlenKlick(int index);
    void menKleineZahlenLoeschenKlick(int index) { StrgKleineZahlenLoeschen(index); }
    void mensichtbarkeitStreichenKlick();

signals:
    void zelleGeaendert(int i);          // text, colours, lock or help id of a cell
    void moeglicheGeaendert();           // lines of lstMoegliche
    void statistikGeaendert();           // lines of lstStatistik
    void hinweisGeaendert();
    void meldungGeaendert();
    void titelGeaendert();
    void menueGeaendert();
    void ansichtGeaendert();             // list visibility, check box, checking mode
    void markerGeaendert(int k, bool sichtbar);
    void notizGeaendert(int n);          // note text or lock
    void notizEditorGeaendert();
    void fokusAngefordert(int i);
    void tastenfeldGeaendert();

private:
    void setzeBackColor(int i, std::uint32_t farbe);
    void setzeForeColor(int i, std::uint32_t farbe);
    void setzeMarker(int k, bool sichtbar);
    void setzeNotizText(int n, const QString& text);
    void setzeHinweis(const QString& text);
    void menueMeldung() { emit menueGeaendert(); }
    void beep();

    Dienste m_dienste;
    std::array<Zelle, 81> m_zellen;
    std::array<int, 81> m_wert{};
    std::array<Notiz, 81> m_notizen;
    std::array<std::array<int, 10>, 10> m_aufgabe{};
    SpielStand m_stand;
    std::array<FeldKandidaten, 81> m_kandidaten;
    std::array<int, 10> m_haeufigkeit{};
    int m_aktuellesFeld = 0;
    int m_fokusFeld = -1;  // the cell holding the input focus, -1 none
    bool m_geaendert = false;
    bool m_pruefungEin = false;
    int m_pruefungsModus = 0;
    bool m_festgelegteAusblenden = false;
    std::uint32_t m_normalFarbe = Farbe::Schwarz;
    MenueZustand m_menue;
    QStringList m_lstMoegliche;
    // Each cell's line of lstMoegliche and the digit or candidates it was made from (-1: none yet).
    std::array<QString, 81> m_moeglicheZeile;
    std::array<int, 81> m_moeglicheSchluessel{};
    QStringList m_lstStatistik;
    QString m_lblHinweis;
    QString m_lblMeldung;
    QString m_titel = QStringLiteral("Sudoku");
    QString m_aufgabeDatei;

    QVector<ZugTyp> m_zuege;
    int m_zugAnzahl = 0;
    bool m_zuegeMerken = false;
    QString m_letzterStand = QString(81, QChar(0));

    int m_notizEditorFeld = -1;
    bool m_tastenfeldSichtbar = false;
    int m_tastenfeldZelle = 0;
    int m_aktuelleZahl = 0;
    std::array<bool, 729> m_marker{};
    std::array<bool, 10> m_kleineZahlenAn{};
};
