// Quintavel: builds the services and the main window and runs the event loop.
#include <QApplication>

#include "platform/Dialoge.h"
#include "platform/Hilfeviewer.h"
#include "platform/Klang.h"
#include "platform/Meldungsbox.h"
#include "platform/Uebersetzung.h"
#include "platform/Zeichentyp.h"
#include "window/Fenster.h"
#include "Versionsinfo.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ZeichentypUtf8();
    QApplication::setApplicationName(QString::fromUtf8(Versionsinfo::ProduktName));
    // No application display name: Qt would append it to every window title on X11 and Wayland.
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(Versionsinfo::Major).arg(Versionsinfo::Minor).arg(Versionsinfo::Revision));
    DeutscheUebersetzungLaden(app);

    frmSudoku fenster;
    Hilfeviewer hilfe;
    Meldungsbox meldung(&fenster, &hilfe);
    Dialoge dialoge(&fenster);
    Klang klang;
    // A sound that turns out unplayable only after it started is reported like one that never could.
    QObject::connect(&klang, &Klang::spielFehler, &fenster, [&meldung] {
        Meldung m;
        m.text = QStringLiteral("Sound konnte nicht gespielt werden");
        m.titel = QStringLiteral("Achtung!");
        m.symbol = MeldungsSymbol::Stop;
        meldung.zeigen(m);
    });
    fenster.Form_Load(FensterDienste{&meldung, &dialoge, &hilfe, &klang}, QApplication::applicationDirPath());
    return app.exec();
}
