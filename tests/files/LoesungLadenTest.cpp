// Lösung > Laden: the strict reader of solution files, and the command that makes a good one the
// reference of the solution check and refuses every other without touching the board.
#include "DateibefehleFixture.h"
#include "basis/Pfade.h"
#include "files/Formate.h"
#include "files/Textdatei.h"

namespace {
const QByteArray Loesung = "249683571756241839831957642368724915597168324412395786125876493974532168683419257";
const QByteArray Flags = FlagsVon(Beispiel);

QByteArray Datei(const QByteArray& ziffern, const QByteArray& rest = "\r\n" + Flags + "\r\n") {
    return "Quintavel_L\r\n" + ziffern + rest;
}
QByteArray Getauscht(int i, char ziffer) {
    QByteArray z = Loesung;
    z[i] = ziffer;
    return z;
}
}  // namespace

// One file per way it can be wrong: each refused with its reason, the good ones taken.
TEST_F(DateibefehleTest, LoesungsdateienGutUndJedeArtSchlecht) {
    // The example's solution with two digits of a row swapped where neither is given: still a
    // full grid that keeps the rules in its row, but not in its columns.
    QByteArray spaltenDoppelt = Loesung;
    std::swap(spaltenDoppelt[0], spaltenDoppelt[5]);
    // The rows 1 and 2 swapped: a full, rule-keeping grid that disagrees with the task.
    const QByteArray anderes = Loesung.mid(9, 9) + Loesung.left(9) + Loesung.mid(18);
    struct Fall {
        const char* name;
        QByteArray bytes;
        QString grund;  // empty: taken
    } faelle[] = {
        {"gut", Datei(Loesung), {}},
        {"gut, LF und ohne letztes Zeilenende", "Quintavel_L\n" + Loesung + "\n" + QByteArray(81, '0'), {}},
        {"gut, Leerzeile am Ende", Datei(Loesung, "\r\n" + Flags + "\r\n\r\n"), {}},
        {"leer", "", "Die erste Zeile ist nicht „Quintavel_L“."},
        {"Aufgabendatei", BeispielDatei, "Die erste Zeile ist nicht „Quintavel_L“."},
        {"kleines l", "Quintavel_l\r\n" + Loesung + "\r\n" + Flags + "\r\n",
         "Die erste Zeile ist nicht „Quintavel_L“."},
        {"nur die erste Zeile", "Quintavel_L\r\n", "Die zweite Zeile fehlt."},
        {"80 Ziffern", Datei(Loesung.left(80)), "Die zweite Zeile besteht nicht aus genau 81 Ziffern."},
        {"82 Ziffern", Datei(Loesung + "1"), "Die zweite Zeile besteht nicht aus genau 81 Ziffern."},
        {"Buchstabe", Datei(Getauscht(40, 'x')), "Die zweite Zeile besteht nicht aus genau 81 Ziffern."},
        {"dritte Zeile fehlt", "Quintavel_L\r\n" + Loesung + "\r\n", "Die dritte Zeile fehlt."},
        {"dritte Zeile kaputt", Datei(Loesung, "\r\n" + Flags.left(80) + "2\r\n"),
         "Die dritte Zeile besteht nicht aus genau 81 Zeichen 0 oder 1."},
        {"mehr Text", Datei(Loesung, "\r\n" + Flags + "\r\nnoch was\r\n"), "Nach der dritten Zeile folgt noch Text."},
        {"Gitter nicht voll", Datei(Getauscht(80, '0')),
         "Das Gitter ist nicht vollständig: Zeile 9 Spalte 9 ist leer."},
        {"Regel verletzt", Datei(spaltenDoppelt),
         "Die 2 in Zeile 2 Spalte 4 steht doppelt in ihrer Zeile, Spalte oder ihrem Block."},
        {"passt nicht zur Aufgabe", Datei(anderes),
         "Sie passt nicht zur Aufgabe: dort ist Zeile 1 Spalte 2 mit 4 vorgegeben, hier steht 5."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Textdatei::Gelesen zeilen = Textdatei::ZeilenAusBytes(f.bytes);
        ASSERT_TRUE(zeilen.ok);
        const Formate::LoesungGelesen l =
            Formate::LoesungAuswerten(zeilen.zeilen, QStringLiteral("Quintavel"), QString::fromLatin1(Beispiel));
        EXPECT_EQ(l.ok, f.grund.isEmpty());
        EXPECT_EQ(l.grund, f.grund);

        // The command on the started board: a refused file changes nothing.
        brett.BeispielLaden();
        praesenter.optPruefungKlick(0);
        brett.ZelleSchreiben(0, QStringLiteral("1"));
        meldungen.gezeigt.clear();
        const QString pfad = Pfad(QStringLiteral("l.SUL"));
        Schreiben(pfad, f.bytes);
        const std::string vorher = Abbild();
        dialoge.pfade.push_back(pfad);
        befehle.LoesungLadenKlick();
        EXPECT_EQ(Abbild(), vorher);
        if (f.grund.isEmpty()) {
            EXPECT_TRUE(meldungen.gezeigt.isEmpty());
            EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Loesung);
            EXPECT_EQ(brett.loesungspruefung().Referenz(), QString::fromLatin1(Loesung));
            EXPECT_EQ(brett.ansicht(0).urteil, Urteil::Falsch);
            continue;
        }
        EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Keine);
        EXPECT_FALSE(brett.loesungspruefung().Geladen());
        ASSERT_EQ(meldungen.gezeigt.size(), 1);
        const Meldung& m = meldungen.gezeigt.front();
        EXPECT_EQ(m.text, Pfade::PfadKuerzen(pfad, 50) + CRLF +
                              QStringLiteral("...ist keine gültige Lösung dieser Aufgabe") + CRLF + f.grund);
        EXPECT_EQ(m.titel, QStringLiteral("Fehler!"));
        EXPECT_EQ(m.symbol, MeldungsSymbol::Ausruf);
        EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::OkHilfe);
        EXPECT_EQ(m.hilfeDatei, brett.startwerte().HilfeDatei);
        EXPECT_EQ(m.hilfeId, HilfeIdLoesungsdatei);
    }
}

// The dialog offers solution files first; cancelled, a missing file and a folder change nothing.
TEST_F(DateibefehleTest, LoesungLadenDialogAbbruchUndUnlesbares) {
    dialoge.pfade = {QString(), Pfad(QStringLiteral("fehlt.SUL")), daten};
    const std::string vorher = Abbild();
    for (int n = 0; n < 3; ++n) befehle.LoesungLadenKlick();
    EXPECT_EQ(Abbild(), vorher);
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Keine);
    ASSERT_EQ(dialoge.aufrufe.size(), 3);
    EXPECT_EQ(dialoge.aufrufe.front().filter.front().beschreibung, QStringLiteral("Lösungen (*.SUL)"));
    EXPECT_EQ(dialoge.aufrufe.front().filter.front().muster, QStringList{QStringLiteral("*.SUL")});
    EXPECT_EQ(dialoge.aufrufe.front().ordner, daten);
    ASSERT_EQ(meldungen.gezeigt.size(), 2);  // the two that could not be read
    for (const Meldung& m : meldungen.gezeigt) EXPECT_EQ(m.titel, QStringLiteral("Fehler!"));
}

// What "Lösung > Speichern" writes, "Lösung > Laden" takes back.
TEST_F(DateibefehleTest, GespeicherteLoesungLaesstSichLaden) {
    for (int i = 0; i < 81; ++i) brett.ZelleSchreiben(i, QString(QChar(Loesung[i])));
    ASSERT_TRUE(praesenter.anzeige().Menue().menDateiLoesungSpeichern);
    befehle.LoesungSpeichernKlick();
    brett.EigeneEingabenLoeschen();
    dialoge.pfade.push_back(Pfad(QStringLiteral("Sudoku_Beispiel.SUL")));
    befehle.LoesungLadenKlick();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
    EXPECT_TRUE(brett.loesungspruefung().Geladen());
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Loesung);
}
