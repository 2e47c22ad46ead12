// The completion sound that cannot be played: its box comes over the completed board, with the
// window already showing it whole (cells, lists, caption, status), never over the board before.
#include <QDir>
#include <QFile>
#include <QListWidget>

#include "window/FensterFixture.h"
#include "window/Textfeld.h"

namespace {

const char* const Geloest = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

QStringList zeilen(const QListWidget* liste) {
    QStringList z;
    for (int k = 0; k < liste->count(); ++k) z << liste->item(k)->text();
    return z;
}

TEST_F(FensterTest, KlangFehlerKommtUeberDemVollendetenBrett) {
    klang.spielbar = false;
    const QString aufgabe = QDir(daten.path()).filePath(QStringLiteral("voll.SUO"));
    {
        QFile datei(aufgabe);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray("Quintavel\r\n") + Geloest + "\r\n");
    }
    // While the box is up, the window shows exactly what the board holds.
    int boxen = 0;
    meldungen.beimZeigen = [&](const Meldung& m) {
        if (m.text != "Sound konnte nicht gespielt werden") return;
        ++boxen;
        for (int i = 0; i < 81; ++i) EXPECT_EQ(zelle(i)->text(), praesenter().zelle(i).Text) << i;
        EXPECT_EQ(zeilen(f->lstStatistik()), praesenter().anzeige().lstStatistik());
        EXPECT_EQ(zeilen(f->lstStatistik()).value(10), "Fertig!");
        EXPECT_EQ(zeilen(f->lstMoegliche()), praesenter().anzeige().lstMoegliche());
        EXPECT_EQ(f->windowTitle(), brett().stand().titel);
        EXPECT_EQ(f->lblMeldung()->text(), praesenter().anzeige().lblMeldung());
    };

    struct Fall {
        const char* name;
        std::function<void()> befehl;
    };
    const Fall faelle[] = {
        {"Laden einer vollen Aufgabe",
         [&] {
             dialoge.pfade = {aufgabe};
             eintrag("menDateiAufgabeLaden")->trigger();
         }},
        {"Auftauen eines vollen Bretts",
         [&] {
             eintrag("menDateiZustandEinfrieren")->trigger();
             eintrag("menDateiEinfach")->trigger();
             eintrag("menDateiZustandAuftauen")->trigger();
         }},
        {"Festlegen eines vollen Bretts", [&] { eintrag("menDateiAufgabeFestlegen")->trigger(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int vorher = boxen;
        fall.befehl();
        EXPECT_GE(boxen, vorher + 1);
        EXPECT_EQ(brett().gitter().ZiffernText(), Geloest);
    }
}

}  // namespace
