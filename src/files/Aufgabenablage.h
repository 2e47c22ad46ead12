// "Aufgabe kopieren" and "Aufgabe einfügen": the task on the board goes to the clipboard as one
// line of 81 characters, and a task on the clipboard, in any form Aufgabentext reads, becomes the
// task as a loaded task file does. A refused text is named in a box and changes nothing.
#pragma once

#include <QString>

#include "basis/Startwerte.h"

class Brett;
class Meldungsdienst;
class Zwischenablagedienst;
class Statusdienst;

class Aufgabenablage {
public:
    // A service not given is one that does nothing.
    Aufgabenablage(Brett& brett, Startwerte werte, Meldungsdienst* meldung, Zwischenablagedienst* ablage,
                   Statusdienst* status = nullptr);

    void AufgabeKopierenKlick();
    void AufgabeEinfuegenKlick();

private:
    Brett& m_brett;
    Startwerte m_werte;
    Meldungsdienst* m_meldung;
    Zwischenablagedienst* m_ablage;
    Statusdienst* m_status;
};
