// Printing with Qt's print dialog (with a page of the program's own options), and the small
// dialog that asks what a booklet of new tasks holds.
#pragma once

#include "dienste/Druckdienst.h"

class QDialog;
class QPrinter;
class QWidget;

class Drucker : public Druckdienst {
public:
    // besitzer: the window the dialogs are modal over (may be null).
    explicit Drucker(QWidget* besitzer);
    void SetzeBesitzer(QWidget* besitzer) { m_besitzer = besitzer; }

    bool Drucken(const QString& titel, bool eigeneZiffern, const Seiten& seiten) override;
    std::optional<Heftwahl> HeftWaehlen(const QStringList& stufen, const Heftwahl& vorschlag) override;

protected:
    // Runs a dialog modally; true when confirmed. Tests of other programs' dialogs replace it.
    virtual bool ausfuehren(QDialog& dialog);

private:
    QWidget* m_besitzer;
    bool m_eigeneZiffern = false;  // the option as the user left it last
};
