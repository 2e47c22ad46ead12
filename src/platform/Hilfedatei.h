// A help file of our own text format: topics with context ids, a contents topic, search and rendering.
//
// The format (UTF-8, LF or CR LF; described again at the top of every .hlp file):
//   # ...                  comment line (column 0), ignored everywhere
//   @titel Text            title of the whole file (the viewer's window title)
//   @inhalt Titel          starts the contents topic; its id is 0
//   @thema 200 Titel       starts the topic with context id 200
//   == Text                a sub-heading inside a topic
//   - Text                 a list item; indented lines after it continue the item
//   Text                   a paragraph; consecutive lines are joined, an empty line ends it
//   [[200]], [[200|Text]]  a link to topic 200, shown as its title or as Text
//   \@..., \#...           a line that starts with a literal "@" or "#"
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct HilfeThema {
    int id = 0;  // 0 for the contents topic
    QString titel;
    QString quelltext;  // the topic's lines as written, without the heading line
};

class Hilfedatei {
public:
    enum class Zustand { Gelesen, NichtGefunden, NichtLesbar, KeineHilfedatei };

    // Reads the whole file at once; nothing is kept open.
    static Hilfedatei Laden(const QString& pfad);
    static Hilfedatei AusText(const QString& text, const QString& pfad = QString());

    Zustand zustand() const { return m_zustand; }
    bool Gelesen() const { return m_zustand == Zustand::Gelesen; }
    QString Pfad() const { return m_pfad; }
    QString Titel() const { return m_titel; }
    const QList<HilfeThema>& Themen() const { return m_themen; }
    // Lines the reader could not take (bad heading, twice the same id), for checking the files.
    const QStringList& Warnungen() const { return m_warnungen; }

    const HilfeThema* Thema(int id) const;
    // The contents topic, or the first topic when the file has none.
    const HilfeThema* Inhalt() const;

    // Ids of the topics whose title or text holds every word of the search, ignoring case; all topics
    // for an empty search. In file order.
    QList<int> Suchen(const QString& begriff) const;

    // The topic as HTML for the viewer (links as "#id" anchors) and as plain text for search and tests.
    QString AlsHtml(const HilfeThema& thema, bool mitTitel = true) const;
    QString AlsText(const HilfeThema& thema) const;

private:
    Zustand m_zustand = Zustand::KeineHilfedatei;
    QString m_pfad;
    QString m_titel;
    QList<HilfeThema> m_themen;
    QStringList m_warnungen;
};
