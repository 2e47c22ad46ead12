// The open, save and font dialogs with Qt's own widget dialogs.
#pragma once
#include "dienste/Dialogdienst.h"

#include <QStringList>

class QFileDialog;
class QWidget;
class Schriftdialog;

// One entry of a file filter: what the user sees, and the patterns Qt matches with.
struct DateiFilter {
    QString beschreibung;   // e.g. "Alle Dateien (*.*)"
    QStringList muster;     // e.g. {"*"}
};

// The filter text (description and pattern, each piece followed by NUL; several patterns in a
// piece separated by ";") as a list of entries. "*.*" matches every file, as the user expects.
QList<DateiFilter> FilterZerlegen(const QString& filter);
// The name filter handed to QFileDialog: the description shown as it is, the patterns in a
// trailing group that the dialog hides.
QString NamensFilter(const DateiFilter& eintrag);

class Dialoge : public Dialogdienst {
public:
    explicit Dialoge(QWidget* owner);

    QString ShowOpenDialog(const QString& filter, const QString& initialFolder) override;
    QString ShowSaveDialog(const QString& filter, const QString& initialFolder,
                           const QString& suggestedName, const QString& title) override;
    QString ShowFontDialog(FontChoice& choice) override;

    // The filter the user picked last (0 = the first); preselected in the next open or save dialog.
    int filterIndex() const { return letzterFilter; }

protected:
    // Run the dialogs modally; true when confirmed. Tests replace them so nothing ever blocks.
    virtual bool dateiDialogAusfuehren(QFileDialog& dialog);
    virtual bool schriftDialogAusfuehren(Schriftdialog& dialog);

private:
    QString dateiDialog(QFileDialog& dialog, const QString& filter);

    QWidget* owner;
    int letzterFilter = 0;
};
