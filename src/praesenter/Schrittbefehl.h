// The command "Nächster Schritt" in three parts: the step is found on the board as it stands
// (board/Schrittsuche), shown on the grid and in a box that asks whether to apply it, and applied
// by the board when the user wants it. The highlighting on the grid lasts as long as the step is
// shown.
#pragma once

#include <QString>
#include <vector>

#include "board/Schrittsuche.h"

class Brett;
class Meldungsdienst;

class Schrittbefehl {
public:
    Schrittbefehl(Brett& brett, Meldungsdienst& meldung) : m_brett(brett), m_meldung(meldung) {}

    // Finds the step, shows it or says why there is none, and applies it on "Ja".
    void Ausfuehren();

    // The step on the grid: light orange where the reasoning rests, yellow where the step places
    // or strikes, and the candidates concerned as the grid's small digits in their empty cells.
    void Zeigen(const Logik::Schritt& schritt);
    // The grid as before Zeigen: the markers the user had on stay, those switched on go.
    void Ausblenden();

    // The box's text: technique, explanation, the task's level (when given) and the question.
    static QString SchrittText(const Logik::Schritt& schritt, const QString& stufe);
    // The box's text when there is no step, or nothing when there is one.
    static QString OhneSchrittText(const Schrittsuche& suche);

private:
    Brett& m_brett;
    Meldungsdienst& m_meldung;
    std::vector<int> m_markerFuerSchritt;
};
