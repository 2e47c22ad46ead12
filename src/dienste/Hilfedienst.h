// The help viewer: topics of the program's help files by context id.
#pragma once
#include <QString>

class Hilfedienst {
public:
    virtual ~Hilfedienst() = default;
    virtual void Thema(const QString& datei, int id) = 0;  // a topic by id
    virtual void Popup(const QString& datei, int id) = 0;  // a topic by id as a small pop-up
    virtual void Inhalt(const QString& datei) = 0;         // the contents topic
    virtual void Themenliste(const QString& datei) = 0;    // the topics dialog with search
};
