// The commands of the menus "Aufgabe", "Lösung" and "Zustand": load and save task files, save the
// solution, freeze and thaw the working state. They read and write through the file formats and
// change the board only after a file was read and checked completely.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class Brett;
class Meldungsdienst;
class Dialogdienst;

class Dateibefehle {
public:
    Dateibefehle(Brett& brett, Meldungsdienst* meldung, Dialogdienst* dialoge);

    QString ZustandDatei;     // the one state file in the data folder
    QString HilfeDatei;       // help of the overwrite question
    QString PopupHilfeDatei;  // help of the rejection of a task file
    std::function<QDateTime()> uhr = [] { return QDateTime::currentDateTime(); };

    // Both file dialogs offer task files first, then all files.
    static QString Filter();

    void AufgabeLadenKlick();
    // Aufgabe > Laden once the dialog has answered: loads the chosen file, or with an empty path
    // (cancelled) shows the current task file again. Also the road of a file named at start.
    void AufgabeLaden(const QString& pfad);
    void AufgabeSpeichernKlick();
    void AufgabeSpeichernUnterKlick();
    void LoesungSpeichernKlick();
    void ZustandEinfrierenKlick();
    void ZustandAuftauenKlick();

    // Writes the task file unless something other than a folder has that name; true when written.
    bool AufgabeSchreiben(const QString& pfad);
    QString NeuerDateiname() const;

private:
    bool aufgabeDateiSchreiben(const QString& pfad);
    void fehlerZeigen(const QString& text);
    void meldungOhneTitel(const QString& text);
    QString gespeichertText() const;

    Brett& m_brett;
    Meldungsdienst* m_meldung;
    Dialogdienst* m_dialoge;
};
