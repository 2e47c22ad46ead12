// The note editor from the keyboard. "Notiz selbst bearbeiten" chosen in the cell popup by a key
// puts the keys into the editor (chosen by the mouse, the user clicks into it) and announces it: a
// reader still busy with that key when the focus moves takes the editor for the control it already
// knew and does not name it. The editor's accessible name says whose note it is. Tab and Shift+Tab
// go between the editor and "Übernehmen" and never leave them unnoticed; Escape closes the editor
// with the note as it was when the editor opened, and the keys go back to the cell, as after
// "Übernehmen".
#pragma once

#include <QObject>
#include <QString>

class Ansager;
class Brett;
class QAction;
class QMenu;
class QPushButton;
class QWidget;

class Notizbedienung : public QObject {
    Q_OBJECT
public:
    struct Teile {
        QWidget* editor;
        QPushButton* uebernehmen;
        QMenu* popup;
        QAction* bearbeiten;  // the popup's entry that opens the editor
    };
    Notizbedienung(Brett& brett, Teile teile, Ansager* ansager, QObject* parent);

    // The editor's accessible name on cell n: "Notiz Zeile r Spalte c".
    static QString EditorName(int n);
    // What is announced when the editor opens from the keyboard on cell n.
    static QString OeffnenAnsage(int n);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void editorGeaendert();
    void abbrechen();

    Brett& m_brett;
    QWidget* m_editor;
    QPushButton* m_uebernehmen;
    QMenu* m_popup;
    Ansager* m_ansager;
    bool m_perTaste = false;  // the popup's entry was chosen by a key
    int m_feld = -1;          // the cell whose note the editor shows, -1 none
    QString m_vorher;         // its note when the editor opened
};
