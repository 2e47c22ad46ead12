// Message boxes with QMessageBox: German buttons, the Help button that shows help and keeps the box open.
#pragma once
#include "dienste/Meldungsdienst.h"

#include <memory>

class Hilfedienst;
class QMessageBox;
class QWidget;

class Meldungsbox : public Meldungsdienst {
public:
    // besitzer: the window the boxes are modal over (may be null); hilfe: for the Help button (null: none).
    Meldungsbox(QWidget* besitzer, Hilfedienst* hilfe);
    // The window built after this service.
    void SetzeBesitzer(QWidget* besitzer);

    Antwort Zeigen(const Meldung& meldung) override;

    // The configured box, not yet shown.
    std::unique_ptr<QMessageBox> Bauen(const Meldung& meldung) const;
    // The answer of a box after it closed; a box closed without a button (Escape, window close)
    // counts as OK, or as No when the box asks Yes or No.
    static Antwort AntwortVon(const QMessageBox& box);

protected:
    // Runs the box modally. Tests replace it so nothing ever blocks.
    virtual void ausfuehren(QMessageBox& box);

private:
    QWidget* m_besitzer;
    Hilfedienst* m_hilfe;
};
