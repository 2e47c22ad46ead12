// The entries added to the menu "Aufgabe": after the four it always had, each with a letter no
// other entry of the menu uses, and what they do to the board shown in the window.
#include <QMenu>

#include "window/FensterFixture.h"

namespace {

class Aufgabenmenue : public FensterTest {
protected:
    QMenu* menue() const { return f->findChild<QMenu*>(QStringLiteral("menDateiAufgabe")); }
};

}  // namespace

TEST_F(Aufgabenmenue, NeueEintraegeStehenAmEndeMitFreienBuchstaben) {
    ASSERT_TRUE(menue());
    QStringList texte;
    QSet<QChar> buchstaben;
    for (QAction* a : menue()->actions()) {
        if (a->isSeparator()) continue;
        texte << a->text();
        const qsizetype und = a->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(und, 0) << a->text().toStdString();
        const QChar b = a->text().at(und + 1).toLower();
        EXPECT_FALSE(buchstaben.contains(b)) << a->text().toStdString();
        buchstaben.insert(b);
    }
    ASSERT_GE(texte.size(), 6);
    EXPECT_EQ(texte.mid(0, 6), (QStringList{"&Festlegen", "&Speichern", "Speichern &Unter", "&Laden",
                                            "Aufgabe &kopieren", "Aufgabe &einfügen"}));
}

TEST_F(Aufgabenmenue, EinfuegenZeigtDieAufgabeImGitterUndKopierenGibtSieZurueck) {
    const QString zeile =
        QStringLiteral("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
    zwischenablage.text = zeile;
    eintrag("menDateiAufgabeEinfuegen")->trigger();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE(i);
        const bool gegeben = zeile[i] != QLatin1Char('.');
        EXPECT_EQ(zelle(i)->text(), gegeben ? QString(zeile[i]) : QString());
        EXPECT_EQ(zelle(i)->isReadOnly(), gegeben);
        EXPECT_EQ(hintergrund(i), gegeben ? Farben::Hellgrau : Farben::Weiss);
    }
    EXPECT_EQ(f->windowTitle(), "Quintavel: ");
    EXPECT_EQ(f->lblMeldung()->text(), "Sudoku wurde aus der Zwischenablage geladen");

    // "Zurück" takes the written cells back one by one, as after loading a task file.
    const QString vorher = brett().gitter().ZiffernText();
    eintrag("menBearbZurueck")->trigger();
    EXPECT_NE(brett().gitter().ZiffernText(), vorher);

    zwischenablage.text.clear();
    eintrag("menDateiAufgabeKopieren")->trigger();
    EXPECT_EQ(zwischenablage.text, zeile);

    // Refused text: a box, and the board stays.
    const QString ziffern = brett().gitter().ZiffernText();
    zwischenablage.text = QStringLiteral("kein Sudoku");
    eintrag("menDateiAufgabeEinfuegen")->trigger();
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_EQ(meldungen.gezeigt[0].titel, "Fehler!");
    EXPECT_EQ(brett().gitter().ZiffernText(), ziffern);
}
