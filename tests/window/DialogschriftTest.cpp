// The design's dialog font on this machine: the family its list of substitutes gives, from the
// quickest file of that family.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "fakes/QtAnwendung.h"
#include "platform/Schriftdateien.h"
#include "window/Aussehen.h"

namespace {

// Whatever this machine has installed, the dialog font comes from the family the design's list
// gives.
TEST(Dialogschrift, BehaeltDieFamilieIhrerListe) {
    QtAnwendungSicherstellen();
    const auto ohneGiesserei = [](QString familie) { return familie.left(familie.indexOf(QLatin1String(" ["))); };
    for (const bool fett : {false, true}) {
        const QFont gewaehlt = Aussehen::dialogSchrift(9.75, fett);
        QFont liste = gewaehlt;
        liste.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                           QStringLiteral("DejaVu Sans")});
        const QString benutzt = QFontInfo(gewaehlt).family();
        EXPECT_EQ(ohneGiesserei(benutzt), ohneGiesserei(QFontInfo(liste).family())) << "fett " << fett;
        EXPECT_EQ(QFontInfo(gewaehlt).bold(), fett);
        // Where this machine has the family both as Type 1 and as OpenType or TrueType, the font
        // comes from the quicker file's foundry.
        const QString schnell = FamilieMitSchnellererDatei(ohneGiesserei(benutzt), fett);
        if (schnell.contains(QLatin1String(" ["))) {
            EXPECT_EQ(benutzt.compare(schnell, Qt::CaseInsensitive), 0) << benutzt.toStdString();
        }
    }
}

}  // namespace
