// Which foundry of a family is asked for, so that Qt opens the family's OpenType or TrueType file
// instead of its Type 1 file.
#include "platform/Schriftdateien.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    const char* name;
    QList<Schriftdatei> dateien;
    QString erwartet;
};

TEST(Schriftdateien, GiessereiDerSchnellerenDatei) {
    const Schriftdatei type1{QStringLiteral("urw"), QStringLiteral("Type 1")};
    const Schriftdatei cff{QStringLiteral("UKWN"), QStringLiteral("CFF")};
    const Schriftdatei tt{QStringLiteral("1ASC"), QStringLiteral("TrueType")};
    const Fall faelle[] = {
        {"nur Type 1", {type1}, QString()},
        {"nur OpenType", {cff}, QString()},
        {"nur TrueType", {tt}, QString()},
        {"Type 1 und OpenType", {type1, cff}, QStringLiteral("UKWN")},
        {"OpenType vor Type 1", {cff, type1}, QStringLiteral("UKWN")},
        {"Type 1 und TrueType", {type1, tt}, QStringLiteral("1ASC")},
        // Under a foundry that also has the Type 1 file, Qt could still open that one.
        {"gemischte Giesserei", {type1, {QStringLiteral("URW"), QStringLiteral("CFF")}}, QString()},
        {"gemischt, dann eine reine",
         {type1, {QStringLiteral("URW"), QStringLiteral("CFF")}, tt},
         QStringLiteral("1ASC")},
        {"ohne Giesserei", {type1, {QString(), QStringLiteral("CFF")}}, QString()},
        {"andere Formate", {type1, {QStringLiteral("x"), QStringLiteral("PCF")}}, QString()},
        {"keine Dateien", {}, QString()},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SchnellereGiesserei(f.dateien), f.erwartet) << f.name;
}

}  // namespace
