// What a printout is made of, as plain values: the digits of a task and of the board, the pieces
// of the title, and a booklet's tasks with their solutions. The window and the command line fill
// them; the drawing knows no board.
#pragma once

#include <QDate>
#include <QString>

// One task on a page of its own.
struct Druckaufgabe {
    QString vorgabe;    // 81 characters row by row: "1".."9" given, any other character an empty cell
    QString brett;      // the board's 81 digits, the user's own where no digit is given; may be empty
    QString dateiname;  // the title's pieces; an empty one is left out
    QString stufe;
    QDate datum;
};

// One task of a booklet.
struct Heftaufgabe {
    QString vorgabe;  // 81 characters as above
    QString loesung;  // its 81 digits solved
    QString stufe;
};
