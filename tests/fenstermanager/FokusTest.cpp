// Where the keys go after menus, dialogs and boxes, on a desktop with a window manager.
#include <QFile>
#include <QMenu>
#include <QMessageBox>

#include "fenstermanager/Fixture.h"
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
        ASSERT_EQ(brett().AktuellesFeld(), i);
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

}  // namespace
