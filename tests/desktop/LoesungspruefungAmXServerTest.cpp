// The solution check on a real X server, as a user walks it: the mode chosen with the mouse on the
// example task, a wrong digit typed on the keyboard, drawn red with its hint and read out as
// "falsch" by a screen reader, then a solution loaded through the menu by the keyboard.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include "desktop/Desktop.h"
#include "window/FensterFixture.h"
#include "window/Textfeld.h"

namespace {

class LoesungspruefungAmXServer : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    QRadioButton* option(int k) const { return f->findChild<QRadioButton*>(QStringLiteral("optPruefung_%1").arg(k)); }
    QString beschreibung(int i) const {
        QAccessibleInterface* z = QAccessible::queryAccessibleInterface(zelle(i));
        return z ? z->text(QAccessible::Description) : QString();
    }
    QColor schrift(int i) const { return zelle(i)->palette().color(QPalette::Text); }
};

const QByteArray BeispielLoesung = "249683571756241839831957642368724915597168324412395786125876493974532168683419257";

TEST_F(LoesungspruefungAmXServer, FalscheZifferRotVorgelesenUndLoesungGeladen) {
    const QColor rot(0xFF, 0, 0);
    // The mode, by a real click on its round button.
    ASSERT_TRUE(Desktop::klicken(option(2), QPoint(8, option(2)->height() / 2), 1));
    ASSERT_TRUE(Desktop::warten([&] { return option(2)->isChecked(); }));
    EXPECT_EQ(brett().stand().pruefmodus, Pruefmodus::Loesung);
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());

    // A wrong digit in the empty cell 1/1 (its solution is 2), typed on the keyboard.
    ASSERT_TRUE(Desktop::klicken(zelle(0), 1));
    ASSERT_TRUE(Desktop::warten([&] { return zelle(0)->hasFocus(); }));
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("7")}));
    ASSERT_TRUE(Desktop::warten([&] { return zelle(0)->text() == QLatin1String("7"); }));
    EXPECT_TRUE(Desktop::warten([&] { return schrift(0) == rot; }));
    EXPECT_EQ(f->lblHinweis()->text(), QStringLiteral("Falsch in Zeile 1 Spalte 1"));
    EXPECT_TRUE(Desktop::warten([&] { return beschreibung(0).contains(QLatin1String("7 eingetragen, falsch")); }))
        << beschreibung(0).toStdString();
    // The right digit: normal colour, nothing to hear.
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("BackSpace"), QStringLiteral("2")}));
    ASSERT_TRUE(Desktop::warten([&] { return zelle(0)->text() == QLatin1String("2"); }));
    EXPECT_TRUE(Desktop::warten([&] { return schrift(0) != rot; }));
    EXPECT_TRUE(Desktop::warten([&] { return !beschreibung(0).contains(QLatin1String("falsch")); }));

    // Back to no check, then "Datei > Lösung > Laden" by its keys: the dialog's answer is a
    // solution file, which chooses the solution check again.
    ASSERT_TRUE(Desktop::klicken(option(0), QPoint(8, option(0)->height() / 2), 1));
    ASSERT_TRUE(Desktop::warten([&] { return option(0)->isChecked(); }));
    const QString pfad = QDir(brett().startwerte().DatenPfad).filePath(QStringLiteral("Beispiel.SUL"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Quintavel_L\r\n" + BeispielLoesung + "\r\n" + QByteArray(81, '0') + "\r\n");
    datei.close();
    dialoge.pfade.push_back(pfad);
    ASSERT_TRUE(Desktop::klicken(zelle(0), 1));  // a wrong digit again
    ASSERT_TRUE(Desktop::warten([&] { return zelle(0)->hasFocus(); }));
    // The click leaves the caret in the full cell: the old digit goes before the new one comes.
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("End"), QStringLiteral("BackSpace"), QStringLiteral("4")}));
    ASSERT_TRUE(Desktop::warten([&] { return zelle(0)->text() == QLatin1String("4"); }));
    EXPECT_NE(schrift(0), rot);
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("alt+d"), QStringLiteral("l"), QStringLiteral("l")}));
    ASSERT_TRUE(Desktop::warten([&] { return dialoge.aufrufe.size() == 1; }));
    EXPECT_EQ(dialoge.aufrufe.front().filter.front().beschreibung, QStringLiteral("Lösungen (*.SUL)"));
    ASSERT_TRUE(Desktop::warten([&] { return option(2)->isChecked(); }));
    EXPECT_TRUE(brett().loesungspruefung().Geladen());
    EXPECT_TRUE(Desktop::warten([&] { return schrift(0) == rot; }));
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
}

}  // namespace
