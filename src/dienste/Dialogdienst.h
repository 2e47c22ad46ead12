// The common dialogs: open, save and font.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// One entry of a file filter: what the user sees, and the patterns the files are matched with.
// "*.*" matches every file, as the user expects.
struct DateiFilter {
    QString beschreibung;  // e.g. "Alle Dateien (*.*)"
    QStringList muster;    // e.g. {"*.*"}
    bool operator==(const DateiFilter&) const = default;
};

// What the font dialog reads and writes.
struct FontChoice {
    QString strFaceName;
    int lPointSize = 0;
    bool bBold = false;
    bool bItalic = false;
    std::uint32_t lTextColor = 0;  // COLORREF 0x00BBGGRR
};

class Dialogdienst {
public:
    virtual ~Dialogdienst() = default;
    // Both offer the filter's entries in their order and return the chosen path trimmed, or an
    // empty text when cancelled.
    virtual QString ShowOpenDialog(const QList<DateiFilter>& filter, const QString& initialFolder) = 0;
    virtual QString ShowSaveDialog(const QList<DateiFilter>& filter, const QString& initialFolder,
                                   const QString& suggestedName, const QString& title) = 0;
    // Returns the chosen face name, or an empty text when cancelled; writes the other fields back.
    virtual QString ShowFontDialog(FontChoice& choice) = 0;
};
