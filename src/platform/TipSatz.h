// The text of a tip laid out for its window: every line break kept, long lines wrapped at a width,
// and only as many lines as a height holds. Where the text goes on beyond what is shown, the last
// shown line ends with "…"; without wrapping, a line wider than the width ends with "…" at its
// edge. A text of any length costs no more than what is shown: each text line is taken up to one
// character per pixel of the lines it could fill, and no line after the last shown one is read.
#pragma once
#include <QFont>
#include <QPointF>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

class TipSatz {
public:
    TipSatz();
    ~TipSatz();
    TipSatz(TipSatz&&) noexcept;
    TipSatz& operator=(TipSatz&&) noexcept;

    void Setzen(const QString& text, const QFont& schrift, bool umbrechen, int zeilenBreite, int hoechstHoehe);
    void Leeren();

    int Breite() const { return m_breite; }  // of the widest shown line, at most zeilenBreite
    int Hoehe() const { return m_hoehe; }
    QStringList Zeilen() const;  // the shown lines
    void Malen(QPainter* maler, const QPointF& ort) const;

private:
    // Per text line its layout and how many of its lines are shown.
    struct Block {
        std::unique_ptr<QTextLayout> layout;
        int sichtbar = 0;
    };
    void Auslassen(const QFont& schrift, int zeilenBreite);

    std::vector<Block> m_bloecke;
    int m_breite = 0;
    int m_hoehe = 0;
};
