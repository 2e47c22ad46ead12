// The next step of the solving logic on the board as it stands, found for the command "Nächster
// Schritt": the step itself, or why there is none, and the task's level.
#pragma once

#include <optional>

#include "board/logik/Logik.h"

class Gitter;
class Loesungshilfe;

struct Schrittsuche {
    enum class Ergebnis {
        Ausgefuellt,    // no cell is free
        FalscheZiffer,  // a digit on the board is not the task's solution's (falscheZelle)
        KeineLoesung,   // the board as it stands has no solution
        KeinSchritt,    // no technique the logic knows applies
        Gefunden,
    };
    Ergebnis ergebnis = Ergebnis::KeinSchritt;
    int falscheZelle = -1;
    std::optional<Logik::Schritt> schritt;
    std::optional<Logik::Stufe> stufe;  // the level of the task's given digits; none without task
};

// No step is built on a digit that is wrong: the task's solution, where it has exactly one, else
// the board's own, must still be reachable.
Schrittsuche SchrittSuchen(const Gitter& gitter, const Loesungshilfe& hilfe);
