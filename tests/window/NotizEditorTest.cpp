// The note editor beside the grid: opened from the cell popup, refusing what the note files cannot
// store, and handing the edited note to the cell's tip.
#include <QClipboard>
#include <QFrame>
#include <QPushButton>
#include <functional>

#include "FensterFixture.h"
#include "files/Formate.h"
#include "platform/ToolTipDeluxe.h"

namespace {
class NotizEditor : public FensterTest {
protected:
    // Right click on a cell, then "Notiz &selbst bearbeiten".
    void oeffnen(int i) {
        klick(i, Qt::RightButton);
        eintrag("menSichtbarkeitNotizen")->trigger();
    }
    void schreibe(const QString& text) { QTest::sendKeyEvent(QTest::Click, notizBox(), Qt::Key_unknown, text, {}); }
    QPushButton* uebernehmen() const { return f->findChild<QPushButton*>(QStringLiteral("cmdIstOk")); }
};

TEST_F(NotizEditor, ZeigtDieNotizDesAktuellenFeldes) {
    oeffnen(FeldNr(3, 3));
    ASSERT_TRUE(f->fraHilfe()->isVisible());
    EXPECT_TRUE(notizBox()->isVisible());
    EXPECT_FALSE(notizBox()->isReadOnly());
    EXPECT_EQ(notizBox()->toPlainText(), "Zeile 3 Spalte 3\nMöglich: ?\nNicht möglich: ?");
    EXPECT_EQ(uebernehmen()->text(), "&Übernehmen");

    // The note of a task cell is shown but cannot be edited.
    oeffnen(1);
    EXPECT_TRUE(f->fraHilfe()->isVisible());
    EXPECT_EQ(notizBox()->toPlainText(),
              "Zeile 1 Spalte 2 (laut Aufgabe fixiert!)\nMöglich: nur 4\nNicht möglich: alle anderen");
    EXPECT_TRUE(notizBox()->isReadOnly());
}

TEST_F(NotizEditor, ZeichenAusserhalbVonWindows1252WerdenAbgewiesen) {
    oeffnen(0);
    const QString vorher = notizBox()->toPlainText();

    for (const QString& zeichen : {QStringLiteral("→"), QStringLiteral("你")}) {
        SCOPED_TRACE(zeichen.toStdString());
        const int piepser = klang.piepser;
        schreibe(zeichen);
        EXPECT_EQ(klang.piepser, piepser + 1);
        EXPECT_EQ(notizBox()->toPlainText(), vorher);
        EXPECT_EQ(brett().notizen().notiz(0).Text, Notizen::StandardNotiz(0));
    }
    // Pasted text is held to the same rule.
    QGuiApplication::clipboard()->setText(QStringLiteral("a→b"));
    const int piepser = klang.piepser;
    QTest::keyClick(notizBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(klang.piepser, piepser + 1);
    EXPECT_EQ(notizBox()->toPlainText(), vorher);

    // The euro sign and umlauts are part of the code page.
    schreibe(QStringLiteral("€ä"));
    EXPECT_EQ(klang.piepser, piepser + 1);
    EXPECT_EQ(notizBox()->toPlainText(), "€ä" + vorher);
}

TEST_F(NotizEditor, UebernehmenMachtDieNotizZumTip) {
    oeffnen(0);
    QTest::keyClick(notizBox(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(notizBox(), Qt::Key_Return);
    schreibe(QStringLiteral("Erst 2 probieren"));
    const QString neu = Notizen::StandardNotiz(0) + "\r\nErst 2 probieren";
    EXPECT_EQ(brett().notizen().notiz(0).Text, neu);
    // Until it is taken over the tip keeps the old note.
    EXPECT_EQ(f->ToolTip().TextVon(zelle(0)), Notizen::StandardNotiz(0));

    QTest::mouseClick(uebernehmen(), Qt::LeftButton);

    EXPECT_FALSE(f->fraHilfe()->isVisible());
    EXPECT_EQ(f->ToolTip().TextVon(zelle(0)), neu);
    EXPECT_EQ(f->ToolTip().Titel(), "Meine Notizen");
    EXPECT_EQ(f->ToolTip().TitelSymbol(), 1);
    EXPECT_EQ(f->ToolTip().TextVon(zelle(1)), Notizen::AufgabenNotiz(1, 4));  // the others stay
}

TEST_F(NotizEditor, AnderesFeldSchliesstOhneUebernahme) {
    oeffnen(0);
    schreibe(QStringLiteral("x"));
    klick(FeldNr(3, 3), Qt::LeftButton);

    EXPECT_FALSE(f->fraHilfe()->isVisible());
    EXPECT_EQ(f->ToolTip().TextVon(zelle(0)), Notizen::StandardNotiz(0));
    // The edit is kept and shown again the next time.
    oeffnen(0);
    EXPECT_EQ(notizBox()->toPlainText(), "xZeile 1 Spalte 1\nMöglich: ?\nNicht möglich: ?");
}
// The longest note the editor takes is frozen and thawed unchanged; one character more is refused
// with a message, however it would come in.
TEST_F(NotizEditor, LaengsteNotizGehtDurchEinfrierenUndAuftauen) {
    // Lines of 98 characters and a line break (two in the note), up to the limit exactly, ending
    // with a letter.
    QString lang = QStringLiteral("Zeile 1 Spalte 1");
    for (qsizetype n = lang.size(); n < Formate::LaengsteNotiz;) {
        const bool umbruch = lang.size() % 99 == 98 && n + 3 <= Formate::LaengsteNotiz;
        lang += umbruch ? QLatin1Char('\n') : QLatin1Char('a' + lang.size() % 26);
        n += umbruch ? 2 : 1;
    }
    QString groesste = lang;
    groesste.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    ASSERT_EQ(groesste.size(), Formate::LaengsteNotiz);

    oeffnen(0);
    QTest::keyClick(notizBox(), Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(lang);
    QTest::keyClick(notizBox(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(meldungen.gezeigt.isEmpty());
    ASSERT_EQ(brett().notizen().notiz(0).Text, groesste);

    // One more character, a line break, a paste: each refused with the message, the note unchanged.
    QGuiApplication::clipboard()->setText(QStringLiteral("b"));
    const std::function<void()> wege[] = {
        [&] { schreibe(QStringLiteral("x")); },
        [&] { QTest::keyClick(notizBox(), Qt::Key_Return); },
        [&] { QTest::keyClick(notizBox(), Qt::Key_V, Qt::ControlModifier); },
    };
    for (const auto& weg : wege) {
        meldungen.gezeigt.clear();
        weg();
        ASSERT_EQ(meldungen.gezeigt.size(), 1);
        EXPECT_EQ(meldungen.gezeigt[0].text, Notizeditor::ZuLangText());
        EXPECT_TRUE(meldungen.gezeigt[0].text.contains(QStringLiteral("höchstens 10000 Zeichen")));
        EXPECT_EQ(meldungen.gezeigt[0].titel, "Notiz");
        EXPECT_EQ(brett().notizen().notiz(0).Text, groesste);
    }
    // Replacing a selected character by another keeps the length and is taken.
    meldungen.gezeigt.clear();
    QTest::keyClick(notizBox(), Qt::Key_Left, Qt::ShiftModifier);
    schreibe(QStringLiteral("Z"));
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());
    groesste.chop(1);
    groesste += QLatin1Char('Z');
    EXPECT_EQ(brett().notizen().notiz(0).Text, groesste);

    QTest::mouseClick(uebernehmen(), Qt::LeftButton);
    eintrag("menDateiZustandEinfrieren")->trigger();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty()) << meldungen.gezeigt.value(0).text.toStdString();
    brett().NotizBearbeitet(0, QStringLiteral("anders"));
    eintrag("menDateiZustandAuftauen")->trigger();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty()) << meldungen.gezeigt.value(0).text.toStdString();
    EXPECT_EQ(brett().notizen().notiz(0).Text, groesste);
    EXPECT_EQ(f->ToolTip().TextVon(zelle(0)), groesste);
    oeffnen(0);
    EXPECT_EQ(notizBox()->notizText(), groesste);
}
}  // namespace
