// "Aufgabe kopieren" and "Aufgabe einfügen" on a started board, with a fake clipboard: what goes
// to the clipboard, what each clipboard text makes of the board, and that a refused one changes
// nothing.
#include "files/Aufgabenablage.h"

#include "DateibefehleFixture.h"
#include "files/Textdatei.h"

namespace {

const QByteArray Aufgabe = "400000805030000000000700000020000060000080400000010000000603070500200000104000000";
const char* const Zeile = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

class AufgabenablageTest : public DateibefehleTest {
protected:
    FakeZwischenablage ablage;
    Aufgabenablage befehl{brett, brett.startwerte(), &meldungen, &ablage, &praesenter};
};

}  // namespace

TEST_F(AufgabenablageTest, KopierenLegtDieAufgabeAlsZeileAbNichtDieEintraege) {
    brett.ZelleSchreiben(0, "1");  // the user's own entry is no part of the task
    befehl.AufgabeKopierenKlick();
    EXPECT_EQ(ablage.gesetzt, 1);
    EXPECT_EQ(ablage.text, ".4968..7....2.....83..5....3..7..9..5...6...4..2..5..6....7..93.....2....8..1925.");
    EXPECT_EQ(Status(), "Sudoku wurde in die Zwischenablage kopiert");
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());

    // Without a task (after "Alles Löschen") the line holds only empty cells.
    brett.AllesLoeschen();
    befehl.AufgabeKopierenKlick();
    EXPECT_EQ(ablage.text, QString(81, QLatin1Char('.')));
}

TEST_F(AufgabenablageTest, EinfuegenNimmtJedeFormAlsAufgabeOhneDatei) {
    const char* const texte[] = {
        Zeile,
        "#A\n4.....8.5\n.3.......\n...7.....\n.2.....6.\n....8.4..\n....1....\n...6.3.7.\n5..2.....\n1.4......",
        "4..|...|8.5\n.3.|...|...\n...|7..|...\n---+---+---\n.2.|...|.6.\n...|.8.|4..\n...|.1.|...\n---+---+---\n"
        "...|6.3|.7.\n5..|2..|...\n1.4|...|...",
        "4 . . . . . 8 . 5\n. 3 . . . . . . .\n. . . 7 . . . . .\n. 2 . . . . . 6 .\n. . . . 8 . 4 . .\n"
        ". . . . 1 . . . .\n. . . 6 . 3 . 7 .\n5 . . 2 . . . . .\n1 . 4 . . . . . .\n",
        // A task file's text copied from an editor.
        "Quintavel\r\n400000805030000000000700000020000060000080400000010000000603070500200000104000000\r\n",
    };
    for (const char* text : texte) {
        SCOPED_TRACE(text);
        brett.BeispielLaden();
        brett.ZelleSchreiben(0, "1");
        const int zuegeVorher = brett.zuege().Anzahl();
        ablage.text = QString::fromUtf8(text);
        befehl.AufgabeEinfuegenKlick();
        EXPECT_TRUE(meldungen.gezeigt.isEmpty());
        EXPECT_EQ(brett.gitter().Stand().Vorgabe, Aufgabe);
        EXPECT_EQ(brett.gitter().ZiffernText(), Aufgabe);
        EXPECT_EQ(brett.gitter().GesperrtText(), FlagsVon(Aufgabe));
        EXPECT_GT(brett.zuege().Anzahl(), zuegeVorher);  // writing a task is recorded
        // No file holds this task: the caption names none, and Speichern gives it a new name.
        EXPECT_EQ(brett.stand().AufgabeDatei, "");
        EXPECT_EQ(Titel(), "Quintavel: ");
        EXPECT_EQ(Status(), "Sudoku wurde aus der Zwischenablage geladen");
    }
    // What was pasted is copied back as the same line.
    befehl.AufgabeKopierenKlick();
    EXPECT_EQ(ablage.text, Zeile);
}

TEST_F(AufgabenablageTest, VerweigerterTextAendertNichts) {
    brett.ZelleSchreiben(0, "1");
    praesenter.SetzeMeldung("vorher");
    const std::string vorher = Abbild();
    const std::string titel = Titel();

    const struct {
        QString text;
        const char* anfang;  // the message's first line
    } faelle[] = {
        {"", "Die Zwischenablage enthält keinen Text."},
        {" \n\t\n", "Die Zwischenablage enthält keinen Text."},
        {"Hallo", "Die Zwischenablage enthält keine gültige Sudoku-Aufgabe."},
        {QString::fromLatin1(Zeile).left(80), "Die Zwischenablage enthält keine gültige Sudoku-Aufgabe."},
        {QString::fromLatin1(Zeile) + QString(Textdatei::GroessteDatei, QLatin1Char('\n')),
         "Die Zwischenablage enthält keine gültige Sudoku-Aufgabe."},
        {QString::fromLatin1(Zeile).replace(1, 1, QLatin1Char('4')),
         "Die Aufgabe in der Zwischenablage ist nicht lösbar:"},
        {QStringLiteral("Quintavel\r\nkurz"), "Die Zwischenablage enthält keine gültige Sudoku-Aufgabe."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.left(40).toStdString());
        meldungen.gezeigt.clear();
        ablage.text = f.text;
        befehl.AufgabeEinfuegenKlick();
        ASSERT_EQ(meldungen.gezeigt.size(), 1);
        const Meldung& m = meldungen.gezeigt.front();
        EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(f.anfang))) << S(m.text);
        EXPECT_EQ(m.titel, "Fehler!");
        EXPECT_EQ(m.symbol, MeldungsSymbol::Ausruf);
        EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::OkHilfe);
        EXPECT_EQ(m.hilfeId, 20);
        EXPECT_EQ(Abbild(), vorher);
        EXPECT_EQ(Titel(), titel);
    }
    // A repeated digit is named with its place.
    meldungen.gezeigt.clear();
    ablage.text = QString::fromLatin1(Zeile).replace(1, 1, QLatin1Char('4'));
    befehl.AufgabeEinfuegenKlick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_TRUE(meldungen.gezeigt.front().text.endsWith("Die 4 steht zweimal in Zeile 1."))
        << S(meldungen.gezeigt.front().text);
}
