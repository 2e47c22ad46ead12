// The command line, and a task file named on it: loaded after start-up exactly as Aufgabe > Laden
// loads the same file chosen in the dialog.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "fakes/Fakes.h"
#include "fakes/QtAnwendung.h"
#include "files/Startpfade.h"
#include "praesenter/Praesenter.h"
#include "window/Fenster.h"
#include "window/Programmstart.h"

namespace {

const char* const EigeneAufgabe = "100000000020000000003000000000400000000050000000006000000000700000000080000000009";
const char* const BeispielZiffern = "049680070000200000830050000300700900500060004002005006000070093000002000080019250";

// One started program: the window built as main() builds it, with recording services.
struct Programm {
    FakeMeldungen meldungen;
    FakeDialoge dialoge;
    FakeHilfe hilfe;
    FakeKlang klang;
    frmSudoku fenster;

    Programm(const QString& programmOrdner, const QString& datenPfad)
        : fenster(FensterDienste{&meldungen, &dialoge, &hilfe, &klang},
                  StartwerteBerechnen(programmOrdner, datenPfad)) {
        fenster.popupOeffnen = false;
        fenster.Form_Load();
    }
    Brett& brett() { return fenster.brett(); }
};

// What the user sees and what undo would take back, for comparing two programs.
struct Bild {
    QString titel, fenstertitel, meldung, ziffern, gesperrt, aufgabeDatei;
    int zuege = 0;
    QStringList boxen;  // every message box: title, symbol, buttons, help, text
    bool operator==(const Bild&) const = default;
};

Bild BildVon(Programm& p) {
    Bild b{p.brett().stand().titel,
           p.fenster.windowTitle(),
           p.fenster.praesenter().anzeige().lblMeldung(),
           p.brett().gitter().ZiffernText(),
           p.brett().gitter().GesperrtText(),
           p.brett().stand().AufgabeDatei,
           p.brett().zuege().Anzahl(),
           {}};
    for (const Meldung& m : p.meldungen.gezeigt)
        b.boxen << QStringLiteral("%1|%2|%3|%4#%5|%6")
                       .arg(m.titel)
                       .arg(int(m.symbol))
                       .arg(int(m.knoepfe))
                       .arg(m.hilfeDatei)
                       .arg(m.hilfeId)
                       .arg(m.text);
    return b;
}

void PrintTo(const Bild& b, std::ostream* os) {
    const QStringList teile{b.titel,
                            b.fenstertitel,
                            b.meldung,
                            b.ziffern,
                            b.gesperrt,
                            b.aufgabeDatei,
                            QString::number(b.zuege),
                            b.boxen.join(QStringLiteral(" / "))};
    *os << teile.join(QStringLiteral(" ; ")).toStdString();
}

class Startdatei : public ::testing::Test {
protected:
    void SetUp() override {
        QtAnwendungSicherstellen();
        ASSERT_TRUE(daten.isValid());
        ASSERT_TRUE(programm.isValid());
    }
    QString datei(const char* name, const QByteArray& inhalt) {
        const QString pfad = QDir(daten.path()).filePath(QString::fromLatin1(name));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // The program started with this command line, and the program started bare that then loads
    // the same file through the menu.
    std::pair<Bild, Bild> beideWege(const QString& pfad) {
        const Befehlszeile befehl = BefehlszeileAuswerten({QStringLiteral("quintavel"), pfad});
        EXPECT_EQ(befehl.art, Befehlszeile::Art::Starten);
        EXPECT_EQ(befehl.datei, pfad);
        Programm mitDatei(programm.path(), daten.path());
        StartdateiLaden(mitDatei.fenster, befehl.datei);
        Programm menue(programm.path(), daten.path());
        menue.dialoge.pfade = {pfad};
        menue.fenster.aktion(QStringLiteral("menDateiAufgabeLaden"))->trigger();
        return {BildVon(mitDatei), BildVon(menue)};
    }
    QTemporaryDir daten;
    QTemporaryDir programm;
};

TEST_F(Startdatei, EineAufgabeWirdGeladenWieUeberDasMenue) {
    const QString pfad = datei("eigene.SUO", QByteArray("Quintavel\r\n") + EigeneAufgabe + "\r\n");
    const auto [start, menue] = beideWege(pfad);
    EXPECT_EQ(start, menue);
    EXPECT_EQ(start.ziffern, EigeneAufgabe);
    EXPECT_EQ(start.aufgabeDatei, pfad);
    EXPECT_EQ(start.titel, "Quintavel: eigene.SUO");
    EXPECT_TRUE(start.meldung.startsWith("Sudoku \r\neigene.SUO\r\nwurde aus Verzeichnis "));
    EXPECT_TRUE(start.boxen.isEmpty());
}

TEST_F(Startdatei, AufgabenAndererProgrammeWerdenGeladenWieUeberDasMenue) {
    const struct {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        {"zeile.txt", QByteArray(EigeneAufgabe).replace('0', '.') + "\n"},
        {"aufgabe.ss",
         "1..|...|...\n.2.|...|...\n..3|...|...\n---+---+---\n...|4..|...\n...|.5.|...\n...|..6|...\n"
         "---+---+---\n...|...|7..\n...|...|.8.\n...|...|..9\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = datei(f.name, f.inhalt);
        const auto [start, menue] = beideWege(pfad);
        EXPECT_EQ(start, menue);
        EXPECT_EQ(start.ziffern, EigeneAufgabe);
        EXPECT_EQ(start.aufgabeDatei, pfad);
        EXPECT_EQ(start.titel, QStringLiteral("Quintavel: ") + f.name);
        EXPECT_TRUE(start.boxen.isEmpty());
    }
}

TEST_F(Startdatei, KeineAufgabeOderFehlendeDateiWirdGemeldetUndDasBeispielBleibt) {
    struct Fall {
        const char* name;
        QByteArray inhalt;  // empty: the file does not exist
        const char* box;    // a piece of the message box's text
    };
    const Fall faelle[] = {
        {"klein.SUO", QByteArray("quintavel\r\n") + EigeneAufgabe + "\r\n", "...ist keine gültige Sudoku-Aufgabe"},
        {"loesung.SUL", QByteArray("Quintavel_L\r\n") + EigeneAufgabe + "\r\n", "...ist keine gültige Sudoku-Aufgabe"},
        {"fehlt.SUO", QByteArray(), "konnte nicht gelesen werden"},
        {"zwei_zeilen.txt", "11.......\n" + QByteArray(EigeneAufgabe).mid(9).replace('0', '.') + "\n",
         "...ist keine gültige Sudoku-Aufgabe"},
        {"widerspruch.txt", "11" + QByteArray(EigeneAufgabe).mid(2) + "\n", "Die 1 steht zweimal in Zeile 1."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = fall.inhalt.isEmpty() ? QDir(daten.path()).filePath(QString::fromLatin1(fall.name))
                                                   : datei(fall.name, fall.inhalt);
        const auto [start, menue] = beideWege(pfad);
        EXPECT_EQ(start, menue);
        ASSERT_EQ(start.boxen.size(), 1);
        EXPECT_TRUE(start.boxen[0].startsWith("Fehler!|")) << start.boxen[0].toStdString();
        EXPECT_TRUE(start.boxen[0].contains(QString::fromUtf8(fall.box))) << start.boxen[0].toStdString();
        // The program goes on with the example task.
        EXPECT_EQ(start.ziffern, BeispielZiffern);
        EXPECT_TRUE(start.aufgabeDatei.endsWith("Sudoku_Beispiel.SUO"));
    }
}

TEST(Befehlszeile, OptionenUndDateien) {
    const QString hier = QDir::currentPath();
    struct Fall {
        QStringList argumente;
        Befehlszeile::Art art;
        int rueckgabe;
        QString datei;
        const char* ausgabe;  // a piece of standard output, or nullptr for none
        const char* fehler;   // a piece of standard error, or nullptr for none
    };
    using A = Befehlszeile::Art;
    const Fall faelle[] = {
        {{}, A::Starten, 0, {}, nullptr, nullptr},
        {{"a.SUO"}, A::Starten, 0, hier + "/a.SUO", nullptr, nullptr},
        {{"/x/a.SUO", "b.SUO", "c.SUO"}, A::Starten, 0, "/x/a.SUO", nullptr, "nicht geladen: b.SUO, c.SUO\n"},
        {{"--", "-a.SUO"}, A::Starten, 0, hier + "/-a.SUO", nullptr, nullptr},
        // Qt's own options are left to QApplication.
        {{"-platform", "offscreen", "-style=fusion", "-reverse", "a.SUO"},
         A::Starten,
         0,
         hier + "/a.SUO",
         nullptr,
         nullptr},
        {{"--version"}, A::Version, 0, {}, "Quintavel ", nullptr},
        {{"-v", "a.SUO"}, A::Version, 0, {}, "Quintavel ", nullptr},
        {{"--help"}, A::Hilfe, 0, {}, "Aufruf: quintavel [Optionen] [DATEI]", nullptr},
        {{"-h", "--version"}, A::Hilfe, 0, {}, "Zeigt die Versionsnummer an.", nullptr},
        {{"--gibtsnicht", "a.SUO"}, A::Fehler, 2, {}, nullptr, "Unbekannte Option „gibtsnicht“"},
        {{"-x"}, A::Fehler, 2, {}, nullptr, "Aufruf: quintavel"},
        {{"a.SUO", "-platform"}, A::Fehler, 2, {}, nullptr, "Aufruf: quintavel"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(' ').toStdString());
        const Befehlszeile b = BefehlszeileAuswerten(QStringList{"quintavel"} + fall.argumente);
        EXPECT_EQ(b.art, fall.art);
        EXPECT_EQ(b.rueckgabe, fall.rueckgabe);
        EXPECT_EQ(b.datei, fall.datei);
        if (fall.ausgabe)
            EXPECT_TRUE(b.ausgabe.contains(QString::fromUtf8(fall.ausgabe))) << b.ausgabe.toStdString();
        else
            EXPECT_TRUE(b.ausgabe.isEmpty()) << b.ausgabe.toStdString();
        if (fall.fehler)
            EXPECT_TRUE(b.fehlerausgabe.contains(QString::fromUtf8(fall.fehler))) << b.fehlerausgabe.toStdString();
        else
            EXPECT_TRUE(b.fehlerausgabe.isEmpty()) << b.fehlerausgabe.toStdString();
    }
}

}  // namespace
