// The note editor from the keyboard. "Notiz selbst bearbeiten" in the cell popup opened from the
// keyboard puts the keys into the editor (after a right click they stay in the cell, and the user
// clicks into the editor) and announces it: a reader still busy with the key that chose the entry
// when the focus moves takes the editor for the control it already knew and does not name it. The
// editor's accessible name says whose note it is. Tab and Shift+Tab go between the editor and
// "Übernehmen" and never leave them unnoticed; Escape closes the editor with the note as it was when
// the editor opened, and the keys go back to the cell, as after "Übernehmen".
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
    bool m_vonTastatur = false;  // the popup was opened from the keyboard
    int m_feld = -1;             // the cell whose note the editor shows, -1 none
    QString m_vorher;            // its note when the editor opened
};
