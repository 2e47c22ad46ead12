// "Wiederholen" in the window: the last entry of "Bearbeiten", enabled exactly when something can
// come back, and Ctrl+Y typed in a cell brings it back instead of beeping.
#include "window/FensterFixture.h"

namespace {

TEST_F(FensterTest, StrgYImFeldWiederholtWasZurueckNahm) {
    QAction* wiederholen = eintrag("menBearbWiederholen");
    ASSERT_TRUE(wiederholen);
    const QList<QAction*> bearbeiten = f->findChild<QMenu*>(QStringLiteral("menBearb"))->actions();
    EXPECT_EQ(bearbeiten.last(), wiederholen);
    EXPECT_EQ(wiederholen->text(), "&Wiederholen");
    EXPECT_EQ(wiederholen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_FALSE(wiederholen->isEnabled());

    zelle(0)->setFocus();
    tippe(0, '1');
    tippe(5, '3');
    eintrag("menBearbZurueck")->trigger();
    eintrag("menBearbZurueck")->trigger();
    EXPECT_EQ(zelle(0)->text(), QString());
    EXPECT_EQ(zelle(5)->text(), QString());
    EXPECT_TRUE(wiederholen->isEnabled());

    const int piepser = klang.piepser;
    taste(0, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(zelle(0)->text(), "1");
    EXPECT_EQ(zelle(5)->text(), QString());
    taste(0, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(zelle(5)->text(), "3");
    EXPECT_EQ(klang.piepser, piepser) << "Ctrl+Y is no refused character";
    EXPECT_FALSE(wiederholen->isEnabled());

    // A new entry after "Zurück" cuts what could come back.
    eintrag("menBearbZurueck")->trigger();
    EXPECT_TRUE(wiederholen->isEnabled());
    tippe(8, '5');
    EXPECT_FALSE(wiederholen->isEnabled());
}

}  // namespace
