// Makes new tasks: a full grid drawn at random, then given digits taken away one by one, in a
// random order, as long as the task keeps exactly one solution and does not become harder than
// the level asked for. A task whose level then is the one asked for is the result; otherwise the
// next grid is tried, until the caller cancels.
//
// The generator decides nothing itself about solutions and levels: both questions are asked of
// the two functions it is given (the solver's count of solutions and the rating's level), so the
// generator holds only the search.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

namespace Erzeuger {

// 81 cells row by row, 0 for an empty cell.
using Ziffern = std::array<std::uint8_t, 81>;

struct Pruefungen {
    // The number of solutions of a task, counted up to 2 (2 meaning "more than one").
    std::function<int(const Ziffern&)> anzahlLoesungen;
    // The level of a task with exactly one solution, as a number that grows with the difficulty.
    std::function<int(const Ziffern&)> stufe;
};

// A task with exactly one solution and the level `stufe`, drawn with the random seed `saat` (the
// same seed gives the same task); nothing once `abbrechen` turns true.
std::optional<Ziffern> Erzeugen(int stufe, std::uint64_t saat, const Pruefungen& pruefungen,
                                const std::atomic<bool>& abbrechen);

// The solver's count of solutions and the level the solving logic rates a task with (the task
// known to have one solution): Logik::Stufe as a number, Leicht 0 up to ZuSchwer.
Pruefungen StandardPruefungen();

// A full grid, drawn with the seed from all valid grids: a solution of the empty grid.
Ziffern VollesGitter(std::uint64_t saat);

// "0".."9" per cell, as the board's task text.
QString AlsText(const Ziffern& ziffern);

}  // namespace Erzeuger
