// A label for the status and hint texts. Its text, what text() returns and what a screen reader
// reads, is exactly the program's text, CR LF line breaks included. Only the drawing helps the
// text fit: lines break at blanks, after the separators of a path, or inside a word longer than
// the line; a text that still needs more room than the label has is drawn in a smaller font, and
// as a last resort each of its lines is shortened in the middle. No text is clipped.
#pragma once

#include <QLabel>

class Textfeld : public QLabel {
    Q_OBJECT
public:
    explicit Textfeld(QWidget* parent = nullptr);
    // Shows the text; text() and the accessible name are this text unchanged.
    void SetzeText(const QString& text);

    // The height a text needs, drawn in the given font at the label's contents width.
    int BenoetigteHoehe(const QString& text, const QFont& schrift) const;
    // How the current text is drawn: the font (the label's own, or smaller where the text needs
    // it), and whether its lines are shortened to one line each.
    struct Schriftbild {
        QFont schrift;
        bool gekuerzt = false;
    };
    Schriftbild Zeichnung() const;
    // The height the current text takes as it is drawn.
    int GezeichneteHoehe() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    static constexpr double KleinsteSchrift = 6.0;  // points
};
