// The command "Nächster Schritt", a hint in stages. The step is found on the board as it stands
// (board/Schrittsuche). Asked first, the command names only the technique and where to look;
// asked again (or "Ja" in that box), it shows the step on the grid and in a box with the whole
// text; asked once more (or "Ja" there), the board applies it. The highlighting stays on the grid
// while the user looks at it: until the step is applied, the board changes or the user declines.
// Any of these starts the stages anew.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "board/Schrittsuche.h"

class Brett;
class Meldungsdienst;

class Schrittbefehl {
public:
    // Where the hint stands: nothing said yet, the place named, the step shown on the grid.
    enum class Stufe { Keine, Ort, Gezeigt };

    Schrittbefehl(Brett& brett, Meldungsdienst& meldung) : m_brett(brett), m_meldung(meldung) {}

    // The next stage of the hint; the first finds the step or says why there is none.
    void Ausfuehren();
    // The hint is over (the board changed, the user declined): the grid as before, the stages
    // from the first.
    void Zuruecksetzen();
    Stufe AktuelleStufe() const { return m_stufe; }

    // The step on the grid: light orange where the reasoning rests, yellow where the step places
    // or strikes, and the candidates concerned as the grid's small digits in their empty cells.
    void Zeigen(const Logik::Schritt& schritt);
    // The grid as before Zeigen: the markers the user had on stay, those switched on go.
    void Ausblenden();

    // The first stage's text: the technique, where to look, and the question for more.
    static QString OrtFrage(const QString& ort);
    // The box's text: technique, explanation, the task's level (when given) and the question.
    static QString SchrittText(const Logik::Schritt& schritt, const QString& stufe);
    // The box's text when there is no step, or nothing when there is one.
    static QString OhneSchrittText(const Schrittsuche& suche);

private:
    void ortNennen();
    void schrittZeigen();
    void anwenden();

    Brett& m_brett;
    Meldungsdienst& m_meldung;
    Stufe m_stufe = Stufe::Keine;
    std::optional<Logik::Schritt> m_schritt;  // the step of the hint under way
    QString m_aufgabenStufe;                  // the task's level, as its box says
    std::vector<int> m_markerFuerSchritt;
};
