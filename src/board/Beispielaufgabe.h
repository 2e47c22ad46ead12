// The example task the program starts with: 81 digits, row by row, 0 for a free cell.
#pragma once

inline constexpr char BeispielAufgabe[] =
    "049680070"
    "000200000"
    "830050000"
    "300700900"
    "500060004"
    "002005006"
    "000070093"
    "000002000"
    "080019250";
