// The presenter: what the user's actions on the controls mean for the board, and what the board's
// changes mean for the services. It takes the controls' events (the handlers named after them),
// asks the board to change, and answers the board's signals with the boxes, the sounds and the
// tooltips they call for. It holds no widget: the window renders the board and forwards events.
#pragma once

#include <QObject>
#include <memory>

#include "board/Brett.h"

class Meldungsdienst;
class Klangdienst;
class Tipdienst;
class Schrittbefehl;

class Praesenter : public QObject {
    Q_OBJECT
public:
    struct Dienste {
        Meldungsdienst* meldung = nullptr;
        Klangdienst* klang = nullptr;
        Tipdienst* tip = nullptr;
    };

    // A service not given is one that does nothing. Built before the board starts, so that it
    // hears everything the board does.
    Praesenter(Brett& brett, Dienste dienste, QObject* parent = nullptr);
    ~Praesenter() override;

    Brett& brett() { return m_brett; }
    Schrittbefehl& schritt() { return *m_schritt; }

    // --- candidates, check, statistics ---------------------------------------------------------
    void chkAusblendenKlick(bool angehakt);
    void lstMoeglicheKlick(int zeile);  // the selected line; outside the list: nothing
    void lstMoeglicheDoppelKlick(int zeile);
    void cmdTestenKlick();
    // Shows or hides the list of possible entries; returns +1 when the window grows by the
    // list's width, -1 when it shrinks by it.
    int menAnsichtMoeglicheKlick();
    void menAnsichtStatistikKlick();
    // The option button of a checking mode, 0..2 in the order of Pruefmodus.
    void optPruefungKlick(int index);
    void NichtVerfuegbar();
    void SoundAbspielen();
    // The box for a sound that could not be played.
    void SoundFehler();

    // --- undo ----------------------------------------------------------------------------------
    void menBearbZurueckKlick() { m_brett.Zurueck(); }

    // --- notes ---------------------------------------------------------------------------------
    void menSichtbarkeitNotizenKlick() { m_brett.NotizEditorOeffnen(m_brett.AktuellesFeld()); }
    void menSichtbarkeitNotizenAutomatischKlick() { m_brett.NotizAutomatisch(m_brett.AktuellesFeld()); }
    void menSichtbarkeitAlleNotizenAutomatischKlick();
    void menSichtbarkeitNotizLoeschenKlick() { m_brett.NotizLoeschen(m_brett.AktuellesFeld()); }
    void menSichtbarkeitNotizenLoeschenKlick();
    void cmdIstOkKlick() { m_brett.NotizUebernehmen(); }

    // --- mouse and keypad ----------------------------------------------------------------------
    enum class Maustaste { Links = 1, Rechts = 2, Mitte = 4 };
    // Returns true when the cell popup menu is to be opened.
    bool MausGedrueckt(int i, Maustaste knopf);
    void MausInput(int i);
    // The keypad's buttons: the digits 1 to 9, "C" empties the current cell, "ESC" only closes.
    enum class Tastenknopf { Eins, Zwei, Drei, Vier, Fuenf, Sechs, Sieben, Acht, Neun, C, ESC };
    void cmdNumKlick(Tastenknopf knopf);

    // --- digit markers -------------------------------------------------------------------------
    void menKleineZahlenKlick(int index);
    void menKleineZahlenLoeschenKlick(int index) { m_brett.StrgKleineZahlenLoeschen(index); }
    void mensichtbarkeitStreichenKlick() { m_brett.StreichenZeigen(); }

    // --- the next step -------------------------------------------------------------------------
    void NaechsterSchrittKlick();

private:
    void tipRegistrieren(int n);
    void tipTitelSetzen();
    // The box that says why the solution check cannot judge.
    void loesungNichtBereit(Loesungspruefung::Bereitschaft warum);

    Brett& m_brett;
    Dienste m_dienste;
    std::unique_ptr<Schrittbefehl> m_schritt;
};
