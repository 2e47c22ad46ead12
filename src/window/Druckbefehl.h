// The printing commands of "Datei > Aufgabe": the task printed through the print dialog, saved as
// a PDF through the save dialog, and a booklet of new tasks made on a thread of its own (a small box
// says so and can cancel it) and then printed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>

#include "basis/Startwerte.h"
#include "dienste/Druckdienst.h"
#include "druck/Druckdaten.h"

class Brett;
class Dialogdienst;
class Hintergrundarbeit;
class Meldungsdienst;
class Statusdienst;
class QProgressDialog;
class QWidget;

class Druckbefehl : public QObject {
    Q_OBJECT
public:
    struct Dienste {
        Druckdienst* drucker = nullptr;
        Dialogdienst* dialoge = nullptr;
        Meldungsdienst* meldung = nullptr;
        Statusdienst* status = nullptr;
    };
    // A service not given is one that does nothing.
    Druckbefehl(Brett& brett, Startwerte werte, Dienste dienste, QWidget* fenster);
    ~Druckbefehl() override;

    // The task on the board as it is printed: givens, the board's digits, file name, level, date.
    Druckaufgabe Aufgabe() const;

    void DruckenKlick();
    void AlsPdfSpeichernKlick();
    void RaetselheftKlick();
    bool HeftLaeuft() const;
    void HeftAbbrechen();
    // The box shown while a booklet's tasks are made; null before the first one.
    QProgressDialog* anzeige() const;

    // The random seed of each booklet; tests fix it.
    std::function<std::uint64_t()> saat;

signals:
    void heftLaeuftGeaendert(bool laeuft);

private:
    void heftFertig(const std::optional<QString>& aufgaben);
    void fehler(const QString& text);

    Brett& m_brett;
    Startwerte m_werte;
    Dienste m_dienste;
    QWidget* m_fenster;
    Hintergrundarbeit* m_arbeit;
    QPointer<QProgressDialog> m_anzeige;
    Heftwahl m_wahl;
};
