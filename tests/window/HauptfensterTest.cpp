// The main window as a whole: start-up state, closing, menu colours, What's This help, the list
// of possible entries switched off and on, and the font command.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFrame>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QWhatsThis>

#include "FensterFixture.h"
#include "platform/ToolTipDeluxe.h"

namespace {
using Hauptfenster = FensterTest;

TEST_F(Hauptfenster, NachDemStartStehtDasBeispielBereit) {
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE(testing::Message() << "Feld " << i);
        const bool vorgabe = BeispielZiffern[i] != '0';
        EXPECT_EQ(zelle(i)->text(), vorgabe ? QString(QLatin1Char(BeispielZiffern[i])) : QString());
        EXPECT_EQ(zelle(i)->isReadOnly(), vorgabe);
        EXPECT_EQ(hintergrund(i), vorgabe ? Farben::Hellgrau : Farben::Weiss);
        EXPECT_EQ(zelle(i)->accessibleName(), QStringLiteral("Zeile %1 Spalte %2").arg(ZeileVon(i)).arg(SpalteVon(i)));
    }
    EXPECT_EQ(zelle(1)->text(), "4");
    EXPECT_EQ(f->windowTitle(), "Quintavel " + QDir(daten.path()).filePath("Sudoku_Beispiel.SUO"));
    EXPECT_EQ(f->pos(), QPoint(0, 0));

    EXPECT_TRUE(eintrag("menBearbFont")->isEnabled());
    EXPECT_FALSE(eintrag("menBearbZurueck")->isEnabled());
    EXPECT_FALSE(eintrag("menDateiLoesungSpeichern")->isEnabled());
    EXPECT_TRUE(eintrag("menAnsichtStatistik")->isChecked());
    EXPECT_TRUE(eintrag("menAnsichtMoegliche")->isChecked());
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("optPruefung_0"))->isChecked());
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(f->menKleineZahlen(n)->isEnabled()) << n;
        EXPECT_FALSE(f->menKleineZahlenLoeschen(n)->isEnabled()) << n;
    }
    EXPECT_EQ(f->menKleineZahlen(5)->text(), "Wo ist 5 möglich?");
    EXPECT_EQ(f->menKleineZahlen(10)->text(), "Wo sind 1 bis 9 möglich?");

    // The menu bar shows four menus; the cell popup is not among them.
    QStringList menues;
    for (QAction* a : f->menuBar()->actions()) menues << a->text();
    EXPECT_EQ(menues, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));

    QStringList tasten;
    for (int k = 0; k < 11; ++k) tasten << f->cmdNum(k)->text();
    EXPECT_EQ(tasten, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "ESC"}));
    EXPECT_FALSE(f->fraInput()->isVisible());
    EXPECT_EQ(sichtbareMarker(), 0);
    EXPECT_FALSE(f->fraHilfe()->isVisible());

    // The notes were registered cell by cell, which leaves the last cell current.
    EXPECT_EQ(brett().stand().AktuellesFeld, 80);
    EXPECT_EQ(QApplication::focusWidget(), zelle(80));
    EXPECT_EQ(f->ToolTip().TextVon(zelle(1)), Notizen::AufgabenNotiz(1, 4));
    EXPECT_EQ(f->ToolTip().TextVon(zelle(0)), Notizen::StandardNotiz(0));

    EXPECT_EQ(f->lstStatistik()->item(f->lstStatistik()->count() - 1)->text(), "Anzahl frei: 54");
    ASSERT_EQ(f->lstMoegliche()->count(), 81);
    EXPECT_EQ(f->lstMoegliche()->item(0)->text(), "\tZeile 1  Spalte 1:   \t1 2 ");
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
    EXPECT_EQ(klang.piepser, 0);
}

// The sound output gets ready only once the user fills in the board (so start-up does not carry
// it): a typed digit and a keypad digit ask for it, start-up and a loaded task do not.
TEST_F(Hauptfenster, KlangWirdErstBeimAusfuellenVorbereitet) {
    EXPECT_EQ(klang.vorbereitet, 0);
    brett().BeispielLaden();
    EXPECT_EQ(klang.vorbereitet, 0);
    tippe(0, '1');
    ASSERT_EQ(brett().gitter().Wert(0), 1);
    EXPECT_EQ(klang.vorbereitet, 1);

    praesenter().MausInput(5);
    ASSERT_TRUE(f->fraInput()->isVisible());
    knopf(2);  // "3"
    ASSERT_EQ(brett().gitter().Wert(5), 3);
    EXPECT_EQ(klang.vorbereitet, 2);
}

TEST_F(Hauptfenster, StartRuecktDasFensterInDieObereLinkeEcke) {
    frmSudoku zweites(FensterDienste{&meldungen, &dialoge, &hilfe, &klang},
                      StartwerteBerechnen(programm.path(), daten.path()));
    zweites.popupOeffnen = false;
    zweites.move(300, 200);
    zweites.Form_Load();
    EXPECT_EQ(zweites.pos(), QPoint(0, 0));
    EXPECT_TRUE(zweites.isVisible());
}

// Given a data folder, start-up uses it and leaves the documents folder alone.
TEST_F(Hauptfenster, VorgegebenerDatenordnerLaesstDieDokumenteInRuhe) {
    EXPECT_EQ(brett().startwerte().DatenPfad, daten.path());
    EXPECT_FALSE(QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Sudoku"));
}

TEST_F(Hauptfenster, SchliessenFragtUndNeinLaesstAllesStehen) {
    tippe(0, '2');
    meldungen.antworten.push_back(Antwort::Nein);

    EXPECT_FALSE(f->close());

    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(praesenter().zelle(0).Text, "2");
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    const Meldung& m = meldungen.gezeigt[0];
    EXPECT_EQ(m.text, "... beenden?\r\nMit Datenverlust?");
    EXPECT_EQ(m.titel, "Programm...");
    EXPECT_EQ(m.symbol, MeldungsSymbol::Frage);
    EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::JaNeinHilfe);
    EXPECT_EQ(m.vorgabe, Antwort::Ja);
    EXPECT_EQ(m.hilfeDatei, brett().startwerte().PopupHilfeDatei);
    EXPECT_EQ(m.hilfeDatei, QDir(programm.path()).filePath("sudoku_popups.hlp"));
    EXPECT_EQ(m.hilfeId, 10);
}

TEST_F(Hauptfenster, SchliessenMitJaEndetOhneWeitereFrage) {
    meldungen.antworten.push_back(Antwort::Ja);
    // Without a running event loop the quit that follows does nothing here.
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(meldungen.gezeigt.size(), 1);
}

TEST_F(Hauptfenster, MenueFarbeSetzenKenntNurDieVierMenues) {
    const std::uint32_t rot = 0x000000FF;
    const QColor rotQt(0xFF, 0, 0);
    EXPECT_FALSE(f->MenueFarbeSetzen(frmSudoku::MenueArt::Aufklappmenue, rot, 5, true));
    EXPECT_NE(f->menuBar()->palette().color(QPalette::Window), rotQt);
    for (QAction* a : f->menuBar()->actions())
        EXPECT_NE(a->menu()->palette().color(QPalette::Window), rotQt) << a->text().toStdString();

    EXPECT_TRUE(f->MenueFarbeSetzen(frmSudoku::MenueArt::Aufklappmenue, rot, 0, false));
    EXPECT_EQ(f->menuBar()->palette().color(QPalette::Window), rotQt);
    for (QAction* a : f->menuBar()->actions())
        EXPECT_NE(a->menu()->palette().color(QPalette::Window), rotQt) << a->text().toStdString();
}

// What's This as the user reaches it: the mode switched on, then a click on the control.
class WasIstDas : public FensterTest {
protected:
    void klickeImHilfemodus(QWidget* w) {
        QWhatsThis::enterWhatsThisMode();
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, w->mapTo(f.get(), w->rect().center()));
    }
    void TearDown() override {
        QWhatsThis::leaveWhatsThisMode();
        FensterTest::TearDown();
    }
    int letzteId() const { return hilfe.aufrufe.isEmpty() ? 0 : hilfe.aufrufe.back().id; }
};

TEST_F(WasIstDas, SteuerelementeZeigenIhrThemaAlsPopup) {
    // The note box has to be on screen to be clicked.
    klick(0, Qt::RightButton);
    eintrag("menSichtbarkeitNotizen")->trigger();
    ASSERT_TRUE(notizBox()->isVisible());

    const std::pair<QWidget*, int> faelle[] = {
        {f->lstStatistik(), 4800},
        {f->findChild<QWidget*>(QStringLiteral("optPruefung_0")), 4900},
        {f->findChild<QWidget*>(QStringLiteral("optPruefung_2")), 4900},
        {f->findChild<QWidget*>(QStringLiteral("lblId_0")), 4746},
        {notizBox(), 5000},
        {zelle(1), 6000},
        {zelle(0), 7000},
    };
    for (const auto& [w, id] : faelle) {
        SCOPED_TRACE(w->objectName().toStdString());
        const qsizetype vorher = hilfe.aufrufe.size();
        klickeImHilfemodus(w);
        QWhatsThis::leaveWhatsThisMode();
        ASSERT_EQ(hilfe.aufrufe.size(), vorher + 1);
        EXPECT_EQ(hilfe.aufrufe.back().art, "popup");
        EXPECT_EQ(hilfe.aufrufe.back().datei, QDir(programm.path()).filePath("sudoku.hlp"));
        EXPECT_EQ(hilfe.aufrufe.back().id, id);
    }
    EXPECT_FALSE(f->fraInput()->isVisible());
    EXPECT_EQ(klang.piepser, 0);
}

TEST_F(WasIstDas, ZellenFolgenDerFestgelegtenAufgabe) {
    tippe(0, '2');
    eintrag("menDateiAufgabeFestlegen")->trigger();
    tippe(FeldNr(3, 3), '7');  // an own entry after the task was fixed

    for (int i = 0; i < 81; ++i) {
        const int erwartet = (i == FeldNr(3, 3) || !brett().gitter().Gefuellt(i)) ? 7000 : 6000;
        EXPECT_EQ(zelle(i)->property("WhatsThisHelpID").toInt(), erwartet) << "Feld " << i;
    }
    EXPECT_EQ(zelle(0)->property("WhatsThisHelpID").toInt(), 6000);

    klickeImHilfemodus(zelle(0));
    EXPECT_EQ(letzteId(), 6000);
    QWhatsThis::leaveWhatsThisMode();
    klickeImHilfemodus(zelle(FeldNr(3, 3)));
    EXPECT_EQ(letzteId(), 7000);
}

// After the help pop-up the mode is over, as after any What's This click: the next click acts.
TEST_F(WasIstDas, ModusEndetNachDemHilfethema) {
    klickeImHilfemodus(zelle(0));
    ASSERT_EQ(letzteId(), 7000);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    klick(0, Qt::MiddleButton);
    EXPECT_TRUE(f->fraInput()->isVisible());
}

TEST_F(Hauptfenster, MoeglicheEintraegeNehmenIhreBreiteMit) {
    QAction* moegliche = eintrag("menAnsichtMoegliche");
    const int breite = f->width();
    const int liste = f->lstMoegliche()->width();
    ASSERT_GT(liste, 0);

    moegliche->trigger();
    EXPECT_FALSE(moegliche->isChecked());
    EXPECT_FALSE(f->lstMoegliche()->isVisible());
    EXPECT_FALSE(f->findChild<QCheckBox*>(QStringLiteral("chkAusblenden"))->isVisible());
    EXPECT_EQ(f->width(), breite - liste);
    // The statistics beside the grid stay inside the narrower window.
    EXPECT_LE(f->lstStatistik()->mapTo(f.get(), QPoint(f->lstStatistik()->width(), 0)).x(), f->width());

    moegliche->trigger();
    EXPECT_TRUE(moegliche->isChecked());
    EXPECT_TRUE(f->lstMoegliche()->isVisible());
    EXPECT_EQ(f->width(), breite);
}

// The list of possible entries shows whole lines only, whatever the cell font: no half-cut line at
// its bottom; the check box lies right below it and inside the window.
TEST_F(Hauptfenster, MoeglicheEintraegeZeigenNurGanzeZeilen) {
    QListWidget* liste = f->lstMoegliche();
    auto* haken = f->findChild<QCheckBox*>(QStringLiteral("chkAusblenden"));
    for (const int punkte : {36, 10, 17, 29, 48}) {
        SCOPED_TRACE(punkte);
        if (punkte != 36) {
            dialoge.schrift = QFontInfo(zelle(0)->font()).family();
            dialoge.schriftWahl = FontChoice{dialoge.schrift, punkte, false, false, 0};
            ASSERT_TRUE(eintrag("menBearbFont")->isEnabled());
            eintrag("menBearbFont")->trigger();
            ASSERT_EQ(zelle(0)->font().pointSize(), punkte);
        }
        const int zeile = liste->sizeHintForRow(0);
        ASSERT_GT(zeile, 0);
        const int innen = liste->height() - 2 * liste->frameWidth();
        EXPECT_EQ(innen % zeile, 0) << innen << " / " << zeile;
        EXPECT_EQ(haken->y(), liste->geometry().bottom() + 1 + 2);
        EXPECT_LE(haken->mapTo(f.get(), QPoint(0, haken->height())).y(), f->height());
    }
}

class Zeichensatz : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        if (HasFatalFailure()) return;
        // A task of our own: the example with a 2 in the first cell, fixed.
        tippe(0, '2');
        eintrag("menDateiAufgabeFestlegen")->trigger();
        ASSERT_TRUE(zelle(0)->isReadOnly());
        ASSERT_TRUE(eintrag("menBearbFont")->isEnabled());
        for (int i = 0; i < 81; ++i) zellen[i] = zelle(i)->geometry();
        aufgabe = brett().gitter().Aufgabe();
        ziffern = brett().gitter().ZiffernText();
    }
    void pruefeAufgabeUnveraendert() {
        EXPECT_EQ(brett().gitter().Aufgabe(), aufgabe);
        EXPECT_EQ(brett().gitter().ZiffernText(), ziffern);
        for (int i = 0; i < 81; ++i) {
            EXPECT_EQ(zelle(i)->text(), praesenter().zelle(i).Text) << "Feld " << i;
            EXPECT_EQ(zelle(i)->isReadOnly(), brett().gitter().Gefuellt(i)) << "Feld " << i;
        }
        EXPECT_EQ(zelle(0)->text(), "2");
    }
    std::array<QRect, 81> zellen;
    std::array<std::array<int, 10>, 10> aufgabe{};
    QString ziffern;
};

TEST_F(Zeichensatz, AbgebrochenerDialogAendertNichts) {
    f->menKleineZahlen(5)->trigger();
    const QList<int> fuenfen = markerZellen(5);
    ASSERT_FALSE(fuenfen.isEmpty());
    const QRect gitter = f->fraSudoku()->geometry();
    const QString titel = f->windowTitle();
    dialoge.schrift.clear();

    eintrag("menBearbFont")->trigger();

    ASSERT_EQ(dialoge.aufrufe.size(), 1);
    EXPECT_EQ(dialoge.aufrufe[0].art, "font");
    EXPECT_EQ(dialoge.aufrufe[0].vorschlag, zelle(0)->font().family());  // offered the cell font
    pruefeAufgabeUnveraendert();
    for (int i = 0; i < 81; ++i) EXPECT_EQ(zelle(i)->geometry(), zellen[i]) << "Feld " << i;
    EXPECT_EQ(f->fraSudoku()->geometry(), gitter);
    EXPECT_EQ(f->windowTitle(), titel);
    EXPECT_EQ(praesenter().anzeige().NormalFarbe(), Farbe::Schwarz);
    EXPECT_EQ(markerZellen(5), fuenfen);
    EXPECT_TRUE(f->menKleineZahlenLoeschen(5)->isEnabled());
}

TEST_F(Zeichensatz, GewaehlteSchriftBautDasGitterNeuUndBehaeltDieAufgabe) {
    f->menKleineZahlen(5)->trigger();
    ASSERT_GT(sichtbareMarker(), 0);
    const QString datei = brett().stand().AufgabeDatei;
    const QString titel = f->windowTitle();
    const QSize fenster = f->size();
    const QRect gitter = f->fraSudoku()->geometry();
    dialoge.schrift = QStringLiteral("DejaVu Serif");
    dialoge.schriftWahl = FontChoice{QStringLiteral("DejaVu Serif"), 20, false, false, 0x000080};

    eintrag("menBearbFont")->trigger();

    ASSERT_EQ(dialoge.aufrufe.size(), 1);
    EXPECT_EQ(zelle(0)->font().family(), "DejaVu Serif");
    EXPECT_EQ(zelle(0)->font().pointSize(), 20);
    EXPECT_EQ(zelle(0)->palette().color(QPalette::Text), QColor(0x80, 0, 0));
    EXPECT_EQ(praesenter().anzeige().NormalFarbe(), 0x000080u);

    // A smaller font: smaller square cells, a smaller grid and window.
    EXPECT_LT(zelle(0)->width(), zellen[0].width());
    EXPECT_EQ(zelle(0)->width(), zelle(0)->height());
    EXPECT_LT(f->fraSudoku()->width(), gitter.width());
    EXPECT_LT(f->width(), fenster.width());
    EXPECT_LT(f->height(), fenster.height());
    const QRect feld = zelle(10)->geometry();
    EXPECT_LE(std::abs(marker(10, 5)->geometry().center().x() - feld.center().x()), 1);
    EXPECT_LE(std::abs(marker(10, 5)->geometry().center().y() - feld.center().y()), 1);

    pruefeAufgabeUnveraendert();
    EXPECT_EQ(brett().stand().AufgabeDatei, datei);
    EXPECT_EQ(f->windowTitle(), titel);

    // The markers are gone with the old grid, and their menu entries say so.
    EXPECT_EQ(sichtbareMarker(), 0);
    EXPECT_TRUE(f->menKleineZahlen(5)->isEnabled());
    EXPECT_FALSE(f->menKleineZahlenLoeschen(5)->isEnabled());
    EXPECT_TRUE(eintrag("menBearbFont")->isEnabled());
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
}
}  // namespace
