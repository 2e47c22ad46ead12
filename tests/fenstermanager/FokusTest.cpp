// Where the keys go after menus, dialogs and boxes, on a desktop with a window manager.
#include <QFile>
#include <QMenu>
#include <QMessageBox>

#include "fenstermanager/Fixture.h"
#include "files/Wiederherstellung.h"
#include "platform/Schriftdialog.h"

namespace {

using Fokus = MitFenstermanager;

// After a menu command, a dialog or a message box, whatever the way through the menus, the keys
// go to the current cell again: a typed digit lands there at once, without Tab.
TEST_F(Fokus, NachMenuesDialogenUndMeldungenTippenDieTastenInsAktuelleFeld) {
    struct Fall {
        const char* name;
        QStringList tasten;
        Qt::Key letzte;
        const char* dialog;                     // the modal window the sequence opens
        QStringList antwort = {};               // the keys typed into it before Return closes it
        const char* titel = "Sudoku_Beispiel";  // in the caption afterwards: the task file
    };
    const Fall faelle[] = {
        {"Einfaches Beispiel nach einem verlassenen Menü",
         {"alt+b", "Escape", "alt+d", "Return"},
         Qt::Key_Return,
         nullptr},
        {"Schriftdialog nach einem verlassenen Menü, OK",
         {"alt+b", "Escape", "alt+b", "Down", "Return"},
         Qt::Key_Return,
         "Schriftdialog"},
        {"Einfaches Beispiel", {"alt+d", "Return"}, Qt::Key_Return, nullptr},
        {"Ansicht Statistik zweimal", {"alt+a", "Return", "alt+a", "Return"}, Qt::Key_Return, nullptr},
        {"Testen mit seiner Meldung", {"alt+t"}, Qt::Key_T, "QMessageBox"},
        {"Info", {"alt+h", "Up", "Up", "Return"}, Qt::Key_Return, "QMessageBox"},
        // The file dialog is a window of its own: when it is gone, the window manager need not
        // give the activation back.
        {"Aufgabe laden im Dateidialog",
         {"alt+d", "a", "l"},
         Qt::Key_L,
         "QFileDialog",
         {"f", "a", "s", "t", "period", "s", "u", "o"},
         "fast.suo"},
    };
    const int i = 0;  // empty in the example task
    {
        QFile datei(daten.path() + QStringLiteral("/fast.suo"));  // the open dialog starts in the data folder
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("Quintavel\r\n" + QByteArray(81, '0') + "\r\n");
    }
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        brett().BeispielLaden();
        klicken(i);
        ASSERT_EQ(brett().stand().AktuellesFeld, i);
        if (fall.dialog) {
            // The keys that open it reach the program while it opens; it is closed with Return.
            bool geschlossen = false;
            beiDialog(fall.dialog, [&] {
                if (!fall.antwort.isEmpty() && !Desktop::tasten(fall.antwort)) return;
                // Return closes it; in the file dialog the first may only take the offered completion.
                for (int k = 0; k < 3 && !geschlossen; ++k) {
                    if (!Desktop::tasten({QStringLiteral("Return")})) return;
                    geschlossen = Desktop::warten([] { return !QApplication::activeModalWidget(); }, 3000);
                }
            });
            ASSERT_TRUE(Desktop::tasten(fall.tasten));
            ASSERT_TRUE(Desktop::warten([&] { return geschlossen && !QApplication::activeModalWidget(); }));
            ASSERT_TRUE(f->windowTitle().contains(QLatin1String(fall.titel))) << f->windowTitle().toStdString();
        } else {
            tasten(fall.tasten, fall.letzte);
        }
        ASSERT_TRUE(
            Desktop::warten([] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); }));
        EXPECT_TRUE(Desktop::warten([&] { return QApplication::focusWidget() == zelle(i); }, 5000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "niemand");
        tasten({QStringLiteral("5")}, Qt::Key_5);
        EXPECT_TRUE(Desktop::warten([&] { return brett().gitter().Text(i) == "5"; }, 3000));
    }
}

// Alt+T opens Testen's box at once: a digit typed right after it goes to the box, not to the grid.
TEST_F(Fokus, ZifferGleichNachAltTErreichtDasFeldNicht) {
    const int i = 0;  // empty in the example task
    klicken(i);
    // The 5 comes while the box opens: the window under it takes no keys then.
    bool geschlossen = false;
    beiDialog("QMessageBox", [&] {
        if (!Desktop::tasten({QStringLiteral("Return")})) return;
        geschlossen = Desktop::warten([] { return !QApplication::activeModalWidget(); }, 3000);
    });
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("alt+t"), QStringLiteral("5")}));
    ASSERT_TRUE(Desktop::warten([&] { return geschlossen && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(zelle(i)->text(), "");
    EXPECT_EQ(brett().gitter().Text(i), "");
    EXPECT_TRUE(Desktop::warten([&] { return QApplication::focusWidget() == zelle(i); }, 5000));
}

// After Ja to the recovery question the keys go to the cell where the work stopped, not to the
// cell start-up leaves current.
TEST_F(Fokus, NachDerWiederherstellungTippenDieTastenDortWoDieArbeitAufhoerte) {
    const QString kopien = daten.filePath(QStringLiteral("state"));
    const int hier = 37;  // row 5, column 2: empty in the example task
    auto neuesFenster = [&] {
        auto fenster = std::make_unique<frmSudoku>(FensterDienste{meldung.get(), dialoge.get(), &hilfe, &klang},
                                                   StartwerteBerechnen(programm.path(), daten.path()));
        fenster->SicherungEinschalten(kopien);
        meldung->SetzeBesitzer(fenster.get());
        dialoge->SetzeBesitzer(fenster.get());
        return fenster;
    };
    f.reset();
    {
        // A run that ends without the closing question, its work in the copy.
        auto vorher = neuesFenster();
        vorher->Form_Load();
        vorher->brett().ZelleSchreiben(38, QStringLiteral("2"));
        vorher->brett().FokusSetzen(hier);
        vorher->brett().ZelleSchreiben(0, QStringLiteral("1"));
        vorher->sicherung()->Sichern();
    }
    f = neuesFenster();
    bool beantwortet = false;
    beiDialog("QMessageBox", [&] { beantwortet = Desktop::tasten({QStringLiteral("Return")}); });  // Ja
    f->Form_Load();
    ASSERT_TRUE(beantwortet);
    ASSERT_EQ(brett().gitter().Text(38), "2");
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 10000));
    EXPECT_TRUE(Desktop::warten([&] { return QApplication::focusWidget() == zelle(hier); }, 5000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "niemand");
    tasten({QStringLiteral("5")}, Qt::Key_5);
    EXPECT_TRUE(Desktop::warten([&] { return brett().gitter().Text(hier) == "5"; }, 3000));
}

}  // namespace
