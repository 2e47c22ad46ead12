// The text of the information box.
#include "platform/Info.h"

#include <gtest/gtest.h>

TEST(Info, FuenfZeilenJedeMitCrLf) {
    const QString text = InfoText();
    EXPECT_EQ(text, QString::fromUtf8("Quintavel\r\n"
                                      "Interaktive Lösungshilfe für Sudoku\r\n"
                                      "Version 3.4.5\r\n"
                                      "Stand: 12.12.2026\r\n"
                                      "Das Quintavel-Team\r\n"));
    // No bare line feed or carriage return anywhere: every break is CR LF.
    EXPECT_EQ(text.count("\r\n"), 5);
    EXPECT_EQ(text.count('\n'), 5);
    EXPECT_EQ(text.count('\r'), 5);
}

TEST(Info, MeldungIstInformationsboxNurMitOk) {
    const Meldung m = InfoMeldung();
    EXPECT_EQ(m.text, InfoText());
    EXPECT_EQ(m.titel, "Information");
    EXPECT_EQ(m.symbol, MeldungsSymbol::Information);
    EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::Ok);
    EXPECT_TRUE(m.hilfeDatei.isEmpty());
}
