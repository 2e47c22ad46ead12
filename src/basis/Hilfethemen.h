// Topics of the program's help file that the program opens itself.
#pragma once

inline constexpr int HilfeIdVorgabe = 6000;  // What's This topic of a given cell
inline constexpr int HilfeIdFrei = 7000;     // ... of a free cell
// The checking modes (also the box that says the solution check cannot judge), and loading a
// solution (the box about a file that is no solution of the task).
inline constexpr int HilfeIdPruefmodi = 4900;
inline constexpr int HilfeIdLoesungsdatei = 320;
