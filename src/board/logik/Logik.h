// The solving logic: the next step a human solver would take on a board, simplest technique
// first, and the whole way through a task with its rating. Every step follows from the board by
// the rules alone (the unique rectangle also from the task having exactly one solution), so it
// never strikes a digit of the solution nor places a wrong one.
#pragma once

#include <optional>
#include <vector>

#include "board/logik/Raster.h"
#include "board/logik/Schritt.h"

namespace Logik {

// The next step on the grid, or nothing when no technique the logic knows applies. eindeutig:
// the board is known to have exactly one solution, which the unique rectangle needs.
std::optional<Schritt> NaechsterSchritt(const Raster& raster, bool eindeutig);

struct Loesungsweg {
    std::vector<Schritt> schritte;
    Raster ende;  // the grid the steps reached
    bool geloest = false;
    Stufe stufe = Stufe::ZuSchwer;
    // The score: the points of every technique used, the singles counted as the field counts
    // them (see Loesen).
    int punkte = 0;
};

// Takes step after step until the grid is full or no step is found.
Loesungsweg Loesen(Raster raster, bool eindeutig);

// The level of a task solved with these steps and this score: the level of its hardest technique,
// or higher when the score passes what that level allows (800 points for "leicht", 1000 for
// "mittel", 1600 for "schwer", 1800 for "sehr schwer"); "zu schwer" when the logic did not finish it.
Stufe Bewerten(const std::vector<Schritt>& schritte, bool geloest, int punkte);
// The points of every step's technique, added up.
int Punkte(const std::vector<Schritt>& schritte);

}  // namespace Logik
