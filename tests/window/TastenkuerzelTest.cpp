// The Alt+letter of the Testen button acts at once, and the keys stay on the current cell.
#include "FensterFixture.h"

namespace {

class Kuerzel : public FensterTest {
protected:
    // A key as the keyboard sends it, to whatever widget has the focus.
    static void druecken(Qt::Key t, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_TRUE(ziel);
        QTest::keyClick(ziel, t, mod);
    }
};

// Qt clicks a button a while after its Alt+letter: a digit typed meanwhile would reach the grid
// before the box is open. The box comes within the key's own handling, before any other event.
TEST_F(Kuerzel, AltTOeffnetDieMeldungVorDerNaechstenTaste) {
    brett().FokusSetzen(0);  // empty in the example task
    QString zelleBeimZeigen = QStringLiteral("?");
    meldungen.beimZeigen = [&](const Meldung&) { zelleBeimZeigen = zelle(0)->text(); };
    druecken(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_TRUE(meldungen.gezeigt.front().text.startsWith("Feld 5\r\n"))
        << meldungen.gezeigt.front().text.toStdString();
    EXPECT_EQ(zelleBeimZeigen, "");
    EXPECT_FALSE(f->findChild<QPushButton*>(QStringLiteral("cmdTesten"))->isDown());  // no click still to come
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), zelle(0));
}

}  // namespace
