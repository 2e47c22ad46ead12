// Aufgabe > Laden with files of other programs' forms: what the board, caption, status and undo
// history show after each, and that a refused file changes nothing.
#include "DateibefehleFixture.h"
#include "basis/Pfade.h"
#include "files/Dateibefehle.h"

namespace {

// The task of every good file below, as the digits of a task file.
const QByteArray Aufgabe = "400000805030000000000700000020000060000080400000010000000603070500200000104000000";

const QByteArray Ss =
    "4..|...|8.5\r\n.3.|...|...\r\n...|7..|...\r\n-----------\r\n.2.|...|.6.\r\n...|.8.|4..\r\n...|.1.|...\r\n"
    "-----------\r\n...|6.3|.7.\r\n5..|2..|...\r\n1.4|...|...\r\n";

// The undo records written since record `ab`.
std::vector<std::pair<int, QString>> ZuegeAb(const Brett& brett, int ab) {
    std::vector<std::pair<int, QString>> z;
    for (int k = ab; k < brett.zuege().Groesse(); ++k)
        z.emplace_back(brett.zuege().Zug(k).Feld, brett.zuege().Zug(k).Alt);
    return z;
}

}  // namespace

TEST_F(DateibefehleTest, FremdeFormenWerdenAmInhaltErkanntUndGeladenWieEineAufgabendatei) {
    const struct {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        {"zeile.txt", "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n"},
        {"aufgabe.sdk",
         "#A jemand\r\n#D schwer\r\n4.....8.5\r\n.3.......\r\n...7.....\r\n.2.....6.\r\n....8.4..\r\n"
         "....1....\r\n...6.3.7.\r\n5..2.....\r\n1.4......\r\n"},
        {"aufgabe.ss", Ss},
        {"gitter",
         "4 0 0 0 0 0 8 0 5\n0 3 0 0 0 0 0 0 0\n0 0 0 7 0 0 0 0 0\n0 2 0 0 0 0 0 6 0\n0 0 0 0 8 0 4 0 0\n"
         "0 0 0 0 1 0 0 0 0\n0 0 0 6 0 3 0 7 0\n5 0 0 2 0 0 0 0 0\n1 0 4 0 0 0 0 0 0\n"},
        // The name does not decide: a file named like ours holding another form is that form.
        {"falscher_name.SUO", Aufgabe + "\r\n"},
        // UTF-8 behind a byte-order mark, as some editors save it.
        {"mit_marke.ss", "\xEF\xBB\xBF" + Ss},
    };

    // Loading our own task file of the same task, from the same board, is what each must match.
    const QString eigene = Pfad("eigene.SUO");
    Schreiben(eigene, "Quintavel\r\n" + Aufgabe + "\r\n");
    int ab = brett.zuege().Groesse();
    dialoge.pfade = {eigene};
    befehle.AufgabeLadenKlick();
    ASSERT_TRUE(meldungen.gezeigt.isEmpty());
    const auto zuegeEigene = ZuegeAb(brett, ab);
    ASSERT_FALSE(zuegeEigene.empty());

    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        brett.BeispielLaden();
        const QString pfad = Pfad(f.name);
        Schreiben(pfad, f.inhalt);
        ab = brett.zuege().Groesse();
        dialoge.pfade = {pfad};
        befehle.AufgabeLadenKlick();
        EXPECT_TRUE(meldungen.gezeigt.isEmpty());
        EXPECT_EQ(brett.gitter().Stand().Vorgabe, Aufgabe);
        EXPECT_EQ(brett.gitter().ZiffernText(), Aufgabe);
        EXPECT_EQ(brett.gitter().GesperrtText(), FlagsVon(Aufgabe));
        EXPECT_EQ(brett.notizen().notiz(0).Text, Notizen::AufgabenNotiz(0, 4));
        EXPECT_EQ(brett.stand().AufgabeDatei, pfad);
        EXPECT_EQ(Titel(), S("Quintavel: " + QString::fromLatin1(f.name)));
        EXPECT_EQ(Status(), Geladen(QString::fromLatin1(f.name), daten + "/"));
        EXPECT_EQ(ZuegeAb(brett, ab), zuegeEigene);
        EXPECT_FALSE(brett.stand().Geaendert);
    }

    // The open dialog offers our task files first, then all files, then the other programs' files.
    const QList<DateiFilter> filter = dialoge.aufrufe.back().filter;
    ASSERT_EQ(filter.size(), 3);
    EXPECT_EQ(filter.mid(0, 2), Dateibefehle::Filter());
    EXPECT_EQ(filter[2].beschreibung, "Sudokus anderer Programme (*.sdk *.ss *.txt)");
    EXPECT_TRUE(filter[2].muster.contains("*.sdk") && filter[2].muster.contains("*.SS"));
}

TEST_F(DateibefehleTest, FremdeDateiOhneFormOderMitWiderspruchAendertNichts) {
    brett.ZelleSchreiben(0, "1");
    praesenter.SetzeMeldung("vorher");
    const std::string vorher = Abbild();

    const struct {
        QByteArray inhalt;
        const char* grund;  // empty: no form, the message of a file that is no task
    } faelle[] = {
        {"", ""},
        {"4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4.....\n", ""},
        {Ss.left(Ss.size() - 13), ""},
        {QByteArray(3000, '.'), ""},
        {QByteArray("\xFF\xFE"
                    "4\0.\0.\0",
                    8),
         ""},  // UTF-16 is no form we read
        {"44....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n",
         "Die 4 steht zweimal in Zeile 1."},
        {"#C\n4.....8.5\n.3.......\n...7.....\n.2.....6.\n....8.4..\n....1....\n...6.3.7.\n5..2.....\n4.4......\n",
         "Die 4 steht zweimal in Spalte 1."},
    };
    const QString pfad = Pfad("fremd.sdk");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt.left(40).toStdString());
        meldungen.gezeigt.clear();
        Schreiben(pfad, f.inhalt);
        dialoge.pfade = {pfad};
        befehle.AufgabeLadenKlick();
        ASSERT_EQ(meldungen.gezeigt.size(), 1);
        const Meldung& m = meldungen.gezeigt.front();
        const QString grund = QString::fromUtf8(f.grund);
        EXPECT_EQ(m.text,
                  Pfade::PfadKuerzen(pfad, 50) + CRLF +
                      (grund.isEmpty() ? QStringLiteral("...ist keine gültige Sudoku-Aufgabe")
                                       : QStringLiteral("...ist keine lösbare Sudoku-Aufgabe:") + CRLF + grund));
        EXPECT_EQ(m.titel, "Fehler!");
        EXPECT_EQ(m.symbol, MeldungsSymbol::Ausruf);
        EXPECT_EQ(m.hilfeId, 20);
        EXPECT_EQ(Abbild(), vorher);
        EXPECT_EQ(Titel(), "Quintavel: Sudoku_Beispiel.SUO");
    }
}
