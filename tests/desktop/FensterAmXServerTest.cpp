// The main window on a real X server: real mouse clicks and keys through the X server, the X11
// selection, a screen reader's actions and texts (QAccessible), and the geometry as it is drawn.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>

#include "desktop/Desktop.h"
#include "platform/ToolTipDeluxe.h"
#include "window/FensterFixture.h"
#include "window/Textfeld.h"

namespace {

// Counts the events of one type that reach an object.
class Zaehler : public QObject {
public:
    Zaehler(QObject* ziel, QEvent::Type typ, std::function<bool(QEvent*)> passt = {})
        : m_ziel(ziel), m_typ(typ), m_passt(std::move(passt)) {
        ziel->installEventFilter(this);
    }
    ~Zaehler() override { m_ziel->removeEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == m_typ && (!m_passt || m_passt(e))) ++anzahl;
        return false;
    }

private:
    QObject* m_ziel;
    QEvent::Type m_typ;
    std::function<bool(QEvent*)> m_passt;
};

class AmXServer : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }

    QRadioButton* option(int k) const { return f->findChild<QRadioButton*>(QStringLiteral("optPruefung_%1").arg(k)); }
    QCheckBox* ausblenden() const { return f->findChild<QCheckBox*>(QStringLiteral("chkAusblenden")); }
    QPushButton* knopfNamens(const char* name) const { return f->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // A real click with the mouse, through the X server; waits until the button's release arrived.
    void mausKlick(QWidget* w, int knopf) { mausKlick(w, knopf, w->rect().center()); }
    void mausKlick(QWidget* w, int knopf, QPoint punkt) {
        const Qt::MouseButton taste = knopf == 1 ? Qt::LeftButton : knopf == 2 ? Qt::MiddleButton : Qt::RightButton;
        Zaehler los(w, QEvent::MouseButtonRelease,
                    [taste](QEvent* e) { return static_cast<QMouseEvent*>(e)->button() == taste; });
        ASSERT_TRUE(Desktop::klicken(w, punkt, knopf));
        ASSERT_TRUE(Desktop::warten([&] { return los.anzahl > 0; }));
        QCoreApplication::processEvents();
    }

    // Keys through the X server; waits until the release of the last one reached the widget.
    void tastenDruecken(QWidget* ziel, const QStringList& folge, Qt::Key letzte) {
        Zaehler los(ziel, QEvent::KeyRelease,
                    [letzte](QEvent* e) { return static_cast<QKeyEvent*>(e)->key() == letzte; });
        ASSERT_TRUE(Desktop::tasten(folge));
        ASSERT_TRUE(Desktop::warten([&] { return los.anzahl > 0; }));
        QCoreApplication::processEvents();
    }

    // The action a screen reader offers first for a control ("Toggle" for option buttons and
    // check boxes, "Press" for buttons), done as it does it; waits until the control is idle.
    void bedienhilfe(QAbstractButton* knopf, const QString& erwartet) {
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(knopf);
        ASSERT_TRUE(schnittstelle);
        QAccessibleActionInterface* aktionen = schnittstelle->actionInterface();
        ASSERT_TRUE(aktionen);
        const QStringList namen = aktionen->actionNames();
        ASSERT_FALSE(namen.isEmpty());
        EXPECT_EQ(namen.first(), erwartet) << knopf->objectName().toStdString();
        aktionen->doAction(namen.first());
        // "Press" clicks after a short animation; wait until it is over, then a little longer.
        ASSERT_TRUE(Desktop::warten([&] { return !knopf->isDown(); }));
        QTest::qWait(50);
    }

    // A task file in the given folder, as the program writes one.
    static QString aufgabeAnlegen(const QString& ordner, const QString& name) {
        EXPECT_TRUE(QDir().mkpath(ordner));
        const QString pfad = QDir(ordner).filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("Quintavel\r\n" + QByteArray(BeispielZiffern) + "\r\n");
        return pfad;
    }
};

// Only "1".."9" typed (or chosen on the keypad) gets into a cell; the X11 selection,
// the clipboard, drops, input methods and assistive tools do not.
TEST_F(AmXServer, NurGetippteZiffernKommenInsFeld) {
    QClipboard* ablage = QGuiApplication::clipboard();
    ASSERT_TRUE(ablage->supportsSelection());
    const int i = 0;  // empty in the example task
    Zellenfeld* z = zelle(i);
    ASSERT_TRUE(z->text().isEmpty());
    const int zuege = brett().zuege().Anzahl();
    const QStringList statistik = praesenter().anzeige().lstStatistik();
    auto unveraendert = [&](const char* weg) {
        SCOPED_TRACE(weg);
        EXPECT_EQ(z->text(), QString());
        EXPECT_EQ(praesenter().zelle(i).Text, QString());
        EXPECT_EQ(brett().zuege().Anzahl(), zuege);
        EXPECT_EQ(praesenter().anzeige().lstStatistik(), statistik);
    };

    for (const QString& auswahl : {QStringLiteral("x"), QStringLiteral("7")}) {
        SCOPED_TRACE(auswahl.toStdString());
        ablage->setText(auswahl, QClipboard::Selection);
        ablage->setText(auswahl, QClipboard::Clipboard);
        ASSERT_EQ(ablage->text(QClipboard::Selection), auswahl);

        // A real middle click opens the keypad and pastes nothing when the button is released.
        mausKlick(z, 2);
        EXPECT_TRUE(f->fraInput()->isVisible());
        EXPECT_TRUE(z->hasFocus());
        unveraendert("Mittelklick");
        knopf(10);  // "ESC"

        tastenDruecken(z, {QStringLiteral("shift+Insert")}, Qt::Key_Insert);
        unveraendert("Umschalt+Einfg");
        tastenDruecken(z, {QStringLiteral("ctrl+v")}, Qt::Key_V);
        unveraendert("Strg+V");

        QMimeData mime;
        mime.setText(auswahl);
        QDragEnterEvent rein(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(z, &rein);
        QDropEvent fallen(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(z, &fallen);
        unveraendert("Ablegen");

        QInputMethodEvent methode;
        methode.setCommitString(auswahl);
        QApplication::sendEvent(z, &methode);
        unveraendert("Eingabemethode");

        QAccessibleInterface* bedienhilfe = QAccessible::queryAccessibleInterface(z);
        ASSERT_TRUE(bedienhilfe);
        bedienhilfe->setText(QAccessible::Value, auswahl);
        if (QAccessibleEditableTextInterface* text = bedienhilfe->editableTextInterface()) text->insertText(0, auswahl);
        unveraendert("Bedienhilfe");
    }

    // A typed digit goes in, with its undo record.
    tastenDruecken(z, {QStringLiteral("5")}, Qt::Key_5);
    EXPECT_EQ(z->text(), "5");
    EXPECT_EQ(praesenter().zelle(i).Text, "5");
    EXPECT_EQ(brett().zuege().Anzahl(), zuege + 1);
}

// A cell holds one character: a real click puts the caret into the full cell, and the next digit
// typed there is refused with the beep; the first one stays.
TEST_F(AmXServer, NachKlickBleibtDieErsteZiffer) {
    Zellenfeld* z = zelle(0);  // empty in the example task
    mausKlick(z, 1);
    ASSERT_TRUE(z->hasFocus());
    tastenDruecken(z, {QStringLiteral("4")}, Qt::Key_4);
    ASSERT_EQ(z->text(), "4");
    const int zuege = brett().zuege().Anzahl();

    // Away from the first click's point: not a double click, which would select the digit.
    mausKlick(z, 1, z->rect().center() + QPoint(z->width() / 4, z->height() / 4));
    ASSERT_FALSE(z->hasSelectedText());
    tastenDruecken(z, {QStringLiteral("7")}, Qt::Key_7);
    EXPECT_EQ(z->text(), "4");
    EXPECT_EQ(praesenter().zelle(0).Text, "4");
    EXPECT_EQ(brett().zuege().Anzahl(), zuege);
    EXPECT_EQ(klang.piepser, 1);
}

// A screen reader's action on a control does exactly what the mouse click does, once.
TEST_F(AmXServer, BildschirmleserBedientWieDieMaus) {
    const QString umschalten = QAccessibleActionInterface::toggleAction();
    const QString druecken = QAccessibleActionInterface::pressAction();

    // The three checking modes.
    bedienhilfe(option(1), umschalten);
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_TRUE((brett().stand().pruefmodus == Pruefmodus::Einfach));
    EXPECT_EQ(brett().stand().pruefmodus, Pruefmodus::Einfach);
    tippe(FeldNr(9, 9), '5');  // the 5 of row 9
    EXPECT_EQ(praesenter().anzeige().lblHinweis(), "Fehler in Zeile 9 Spalte 9");
    EXPECT_EQ(brett().ansicht(FeldNr(9, 9)).urteil, Urteil::Konflikt);

    bedienhilfe(option(0), umschalten);
    EXPECT_FALSE((brett().stand().pruefmodus == Pruefmodus::Einfach));
    EXPECT_EQ(brett().ansicht(FeldNr(9, 9)).urteil, Urteil::Keins);

    // "Lösungsprüfung" on the example task, which has one solution: chosen without a message;
    // without a task, the message once, then back to no check; the mouse does the same.
    bedienhilfe(option(1), umschalten);
    ASSERT_TRUE((brett().stand().pruefmodus == Pruefmodus::Einfach));
    bedienhilfe(option(2), umschalten);
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
    EXPECT_EQ(brett().stand().pruefmodus, Pruefmodus::Loesung);
    EXPECT_TRUE(option(2)->isChecked());
    brett().NeueAufgabe();  // no task left to judge: the message, and back to no check
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_EQ(meldungen.gezeigt.last().titel, "Lösungsprüfung...");
    EXPECT_TRUE(option(0)->isChecked());
    bedienhilfe(option(1), umschalten);
    bedienhilfe(option(2), umschalten);
    ASSERT_EQ(meldungen.gezeigt.size(), 2);
    EXPECT_EQ(meldungen.gezeigt.last().titel, "Lösungsprüfung...");
    EXPECT_FALSE((brett().stand().pruefmodus == Pruefmodus::Einfach));
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_FALSE(option(2)->isChecked());
    const QPoint knopfFeld(8, option(1)->height() / 2);  // the round button itself
    mausKlick(option(1), 1, knopfFeld);
    EXPECT_TRUE((brett().stand().pruefmodus == Pruefmodus::Einfach));
    mausKlick(option(2), 1, knopfFeld);
    EXPECT_EQ(meldungen.gezeigt.size(), 3);
    EXPECT_FALSE((brett().stand().pruefmodus == Pruefmodus::Einfach));
    EXPECT_TRUE(option(0)->isChecked());
    brett().BeispielLaden();  // the example task again, with the 5 typed above
    tippe(FeldNr(9, 9), '5');

    // "Festgelegte ausblenden", with the screen reader and with the mouse.
    const qsizetype alle = f->lstMoegliche()->count();
    bedienhilfe(ausblenden(), umschalten);
    EXPECT_TRUE(praesenter().anzeige().FestgelegteAusblenden());
    EXPECT_LT(f->lstMoegliche()->count(), alle);
    bedienhilfe(ausblenden(), umschalten);
    EXPECT_FALSE(praesenter().anzeige().FestgelegteAusblenden());
    EXPECT_EQ(f->lstMoegliche()->count(), alle);
    mausKlick(ausblenden(), 1, QPoint(8, ausblenden()->height() / 2));
    EXPECT_TRUE(praesenter().anzeige().FestgelegteAusblenden());
    EXPECT_TRUE(ausblenden()->isChecked());

    // "&Testen": one hint box.
    const qsizetype boxen = meldungen.gezeigt.size();
    bedienhilfe(knopfNamens("cmdTesten"), druecken);
    ASSERT_EQ(meldungen.gezeigt.size(), boxen + 1);
    EXPECT_TRUE(meldungen.gezeigt.last().titel.isEmpty());

    // A keypad button: one digit, one undo record, the keypad closed.
    praesenter().MausInput(0);
    ASSERT_TRUE(f->fraInput()->isVisible());
    const int zuege = brett().zuege().Anzahl();
    bedienhilfe(f->cmdNum(4), druecken);
    EXPECT_EQ(praesenter().zelle(0).Text, "5");
    EXPECT_EQ(zelle(0)->text(), "5");
    EXPECT_EQ(brett().zuege().Anzahl(), zuege + 1);
    EXPECT_FALSE(f->fraInput()->isVisible());

    // "&Übernehmen" of the note editor: the note becomes the tip.
    klick(9, Qt::RightButton);
    eintrag("menSichtbarkeitNotizen")->trigger();
    ASSERT_TRUE(f->fraHilfe()->isVisible());
    notizBox()->setPlainText(QStringLiteral("vorgelesen"));
    bedienhilfe(knopfNamens("cmdIstOk"), druecken);
    EXPECT_FALSE(f->fraHilfe()->isVisible());
    EXPECT_EQ(f->ToolTip().TextVon(zelle(9)), "vorgelesen");
    EXPECT_EQ(f->ToolTip().Titel(), "Meine Notizen");
}

// What a screen reader reads of the status and hint lines is the program's text.
TEST_F(AmXServer, StatusUndHinweisLesenSichWieDerProgrammtext) {
    const QString ordner =
        QDir(daten.path()).filePath(QStringLiteral("Aufgaben & Lösungen/aus dem Rätselheft vom Sommer/Band 2"));
    dialoge.pfade = {aufgabeAnlegen(ordner, QStringLiteral("Nr_17.SUO"))};
    eintrag("menDateiAufgabeLaden")->trigger();
    const QString status = praesenter().anzeige().lblMeldung();
    ASSERT_TRUE(status.contains(QStringLiteral("Aufgaben & Lösungen/"))) << status.toStdString();

    QAccessibleInterface* meldung = QAccessible::queryAccessibleInterface(f->lblMeldung());
    ASSERT_TRUE(meldung);
    EXPECT_EQ(meldung->text(QAccessible::Name), status);
    EXPECT_FALSE(meldung->text(QAccessible::Name).contains(QChar(0x200B)));
    if (QAccessibleTextInterface* text = meldung->textInterface()) {
        EXPECT_EQ(text->text(0, text->characterCount()), status);
    }
    EXPECT_EQ(f->lblMeldung()->text(), status);

    option(1)->click();
    tippe(FeldNr(9, 9), '5');
    QAccessibleInterface* hinweis = QAccessible::queryAccessibleInterface(f->lblHinweis());
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(QAccessible::Name), "Fehler in Zeile 9 Spalte 9");
    EXPECT_EQ(f->lblHinweis()->text(), "Fehler in Zeile 9 Spalte 9");
}

// The window is 7 pixels wider than the list's right edge; no window manager
// draws a frame here, so the X window itself is that wide, and the list lies wholly inside it.
TEST_F(AmXServer, FensterIstSiebenPixelBreiterAlsDieListe) {
    QListWidget* liste = f->lstMoegliche();
    const int rechts = liste->mapTo(f.get(), QPoint(liste->width(), 0)).x();  // right edge, client coordinates
    const QString info =
        Desktop::werkzeug(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(f->winId())});
    const qsizetype stelle = info.indexOf(QLatin1String("Width: "));
    ASSERT_GE(stelle, 0) << info.toStdString();
    const int xBreite = info.mid(stelle + 7).section(QLatin1Char('\n'), 0, 0).toInt();

    EXPECT_EQ(xBreite, f->frameGeometry().width());
    EXPECT_EQ(xBreite, rechts + 7);
    EXPECT_LE(rechts, f->width());
    QScrollBar* leiste = liste->verticalScrollBar();
    EXPECT_LE(leiste->mapTo(f.get(), QPoint(leiste->width(), 0)).x(), f->width());
    const QWidget* haken = ausblenden();
    EXPECT_LE(haken->mapTo(f.get(), QPoint(0, haken->height())).y(), f->height());

    // Switched off and on again, it is the same.
    eintrag("menAnsichtMoegliche")->trigger();
    EXPECT_EQ(f->width(), rechts + 7 - liste->width());
    eintrag("menAnsichtMoegliche")->trigger();
    EXPECT_EQ(f->width(), rechts + 7);
}

// No status or hint text is clipped: each needs no more height than its label has, in
// the label's own font for every hint, and the labels lie wholly inside the window.
TEST_F(AmXServer, HinweisUndStatusWerdenNichtAbgeschnitten) {
    Textfeld* hinweis = f->lblHinweis();
    Textfeld* status = f->lblMeldung();
    const QRect innen = f->centralWidget()->rect();
    EXPECT_TRUE(innen.contains(hinweis->geometry())) << hinweis->geometry().bottom();
    EXPECT_TRUE(innen.contains(status->geometry())) << status->geometry().bottom();
    // The hint's bottom stays level with the grid's.
    EXPECT_EQ(hinweis->geometry().bottom(), f->fraSudoku()->geometry().bottom());

    auto nichtAbgeschnitten = [](Textfeld* l) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_LE(l->GezeichneteHoehe(), l->contentsRect().height());
    };
    // Every hint the board writes, in the hint's own font.
    int hoechster = 0;
    QString hoechsterText;
    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int spalte = 1; spalte <= 9; ++spalte) {
            const QString text = QStringLiteral("Fehler in Zeile %1 Spalte %2").arg(zeile).arg(spalte);
            if (const int h = hinweis->BenoetigteHoehe(text, hinweis->font()); h > hoechster)
                hoechster = h, hoechsterText = text;
        }
    EXPECT_LE(hoechster, hinweis->contentsRect().height()) << hoechsterText.toStdString();
    option(1)->click();
    tippe(FeldNr(9, 9), '5');
    ASSERT_EQ(hinweis->text(), "Fehler in Zeile 9 Spalte 9");
    nichtAbgeschnitten(hinweis);
    EXPECT_EQ(hinweis->Zeichnung().schrift, hinweis->font());

    // The status texts after loading and saving, with a long folder, as users make them.
    const QString ordner =
        QDir(daten.path())
            .filePath(QStringLiteral("Sudoku-Sammlung der Familie Müller/Aufgaben aus der Wochenendbeilage 2026/"
                                     "Schwierigkeit sehr schwer/noch nicht gelöst"));
    dialoge.pfade = {aufgabeAnlegen(ordner, QStringLiteral("Wochenende_Nr_17_mit_einem_recht_langen_Namen.SUO"))};
    eintrag("menDateiAufgabeLaden")->trigger();
    ASSERT_TRUE(status->text().endsWith("geladen"));
    nichtAbgeschnitten(status);

    dialoge.pfade = {QDir(ordner).filePath(QStringLiteral("Wochenende_Nr_17_meine_Lösung_bis_Sonntag_Abend"))};
    eintrag("menDateiAufgabeSpeichernUnter")->trigger();
    ASSERT_TRUE(status->text().endsWith("gespeichert"));
    nichtAbgeschnitten(status);

    eintrag("menDateiAufgabeSpeichern")->trigger();
    ASSERT_TRUE(status->text().endsWith("gespeichert"));
    nichtAbgeschnitten(status);

    // Even a path far longer than the label can show in a readable size is not cut off.
    const QString teil = QStringLiteral("ein_sehr_langer_Ordnername_ohne_Leerzeichen_").repeated(5);
    const QString tief = QDir(daten.path()).filePath(teil + QLatin1Char('/') + teil + QLatin1Char('/') + teil);
    dialoge.pfade = {aufgabeAnlegen(tief, QStringLiteral("a.SUO"))};
    eintrag("menDateiAufgabeLaden")->trigger();
    ASSERT_TRUE(status->text().contains(QStringLiteral("ohne_Leerzeichen_ein")));
    nichtAbgeschnitten(status);
}

// "T" or a middle click on the cell that holds the focus does not move the focus, so the
// open note editor stays open with its text (Parts 2.2, 2.3); a click on another cell closes it.
TEST_F(AmXServer, TasteTUndMittelklickLassenDenNotizEditorOffen) {
    // The editor opened as the user opens it: a right click, and in the popup menu
    // "Notiz &selbst bearbeiten" chosen with its key.
    const int i = FeldNr(3, 3);
    f->popupOeffnen = true;
    ASSERT_TRUE(Desktop::klicken(zelle(i), 3));  // the release goes to the open popup menu
    ASSERT_TRUE(Desktop::warten([&] { return f->menSichtbarkeit()->isVisible(); }));
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("s")}));
    ASSERT_TRUE(Desktop::warten([&] { return !f->menSichtbarkeit()->isVisible(); }));
    QCoreApplication::processEvents();
    ASSERT_TRUE(zelle(i)->hasFocus());
    ASSERT_EQ(brett().stand().AktuellesFeld, i);
    ASSERT_TRUE(f->fraHilfe()->isVisible());
    notizBox()->setPlainText(QStringLiteral("noch offen"));
    ASSERT_TRUE(zelle(i)->hasFocus());

    tastenDruecken(zelle(i), {QStringLiteral("t")}, Qt::Key_T);
    EXPECT_TRUE(f->fraInput()->isVisible());
    EXPECT_TRUE(f->fraHilfe()->isVisible());
    EXPECT_EQ(brett().notizen().EditorFeld(), i);
    EXPECT_EQ(notizBox()->toPlainText(), "noch offen");
    knopf(10);  // "ESC"

    mausKlick(zelle(i), 2);
    EXPECT_TRUE(f->fraInput()->isVisible());
    EXPECT_TRUE(f->fraHilfe()->isVisible());
    EXPECT_EQ(brett().notizen().EditorFeld(), i);
    EXPECT_EQ(notizBox()->toPlainText(), "noch offen");
    knopf(10);

    // Another window active for a while (a message box, another program): the focus comes back
    // to the cell without having moved in the window.
    {
        QWidget anderes;
        anderes.setWindowTitle(QStringLiteral("anderes Programm"));
        anderes.resize(200, 100);
        anderes.show();
        anderes.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(zelle(i)->hasFocus());
    EXPECT_TRUE(f->fraHilfe()->isVisible());
    EXPECT_EQ(brett().notizen().EditorFeld(), i);

    // The focus moves to another cell: the editor closes, its text kept in the box.
    mausKlick(zelle(FeldNr(5, 5)), 1);
    EXPECT_FALSE(f->fraHilfe()->isVisible());
    EXPECT_EQ(brett().notizen().notiz(i).Text, "noch offen");
}

// Without a window manager a click does not activate the window; the clicked cell still becomes
// the current one, and "Testen" goes on from there.
TEST_F(AmXServer, KlickMachtDasFeldAktuellAuchInEinemInaktivenFenster) {
    mausKlick(zelle(80), 1);  // the last cell, empty in the example task
    ASSERT_EQ(brett().stand().AktuellesFeld, 80);
    QWidget anderes;
    anderes.setWindowTitle(QStringLiteral("anderes Programm"));
    anderes.setGeometry(QRect(f->frameGeometry().bottomRight() + QPoint(20, 20), QSize(100, 50)));
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));

    mausKlick(zelle(0), 1);
    EXPECT_EQ(brett().stand().AktuellesFeld, 0);
    praesenter().cmdTestenKlick();
    ASSERT_FALSE(meldungen.gezeigt.isEmpty());
    EXPECT_TRUE(meldungen.gezeigt.last().text.startsWith(QStringLiteral("Feld 5\r\n")))
        << meldungen.gezeigt.last().text.toStdString();
}

// The option buttons have no font of their own: the default dialog font, as the check
// box has it, not "MS Sans Serif" 9.75 pt and not the frame's caption font.
TEST_F(AmXServer, OptionsfelderHabenDieDialogschrift) {
    const QFont vorgabe = ausblenden()->font();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QFont schrift = option(k)->font();
        EXPECT_FALSE(schrift.families().contains(QStringLiteral("MS Sans Serif")));
        EXPECT_NE(schrift.family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(QFontInfo(schrift).family(), QFontInfo(vorgabe).family());
        EXPECT_EQ(schrift.pointSizeF(), vorgabe.pointSizeF());
        EXPECT_EQ(schrift.bold(), vorgabe.bold());
        // The caption still fits.
        EXPECT_GE(option(k)->width(), option(k)->sizeHint().width());
    }
}

}  // namespace
