// The common dialogs: open, save and font.
#pragma once
#include <QString>
#include <cstdint>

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
    // filter: pairs of description and pattern, each piece followed by a NUL character.
    // Both return the chosen path trimmed, or an empty text when cancelled.
    virtual QString ShowOpenDialog(const QString& filter, const QString& initialFolder) = 0;
    virtual QString ShowSaveDialog(const QString& filter, const QString& initialFolder,
                                   const QString& suggestedName, const QString& title) = 0;
    // Returns the chosen face name, or an empty text when cancelled; writes the other fields back.
    virtual QString ShowFontDialog(FontChoice& choice) = 0;
};
