// "Drucken…" on a real X server: the menu by its letters, Qt's print dialog as the program shows it,
// printed into a PDF file (the printer a desktop without a print server offers), read back as text.
#include <QDirIterator>

#include "desktop/Programm.h"

namespace {

class DruckenAmXServer : public Programm {};

QStringList pdfDateien(const QString& ordner) {
    QStringList gefunden;
    QDirIterator it(ordner, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) gefunden << it.next();
    return gefunden;
}

TEST_F(DruckenAmXServer, DerDruckdialogDrucktDieAufgabeInEineDatei) {
    const WId haupt = fenster(QStringLiteral("Quintavel"));
    ASSERT_NE(haupt, 0u);
    ASSERT_TRUE(tippen(haupt, {QStringLiteral("alt+d"), QStringLiteral("a"), QStringLiteral("d")}));
    const WId dialog = fenster(QStringLiteral("Drucken"));
    ASSERT_NE(dialog, 0u) << "kein Druckdialog";
    ASSERT_TRUE(tippen(dialog, {QStringLiteral("Return")}));
    QStringList pdfs;
    ASSERT_TRUE(Desktop::warten(
        [&] {
            pdfs = pdfDateien(heim.path());
            return !pdfs.isEmpty() && QFileInfo(pdfs.first()).size() > 0;
        },
        20000))
        << "keine PDF-Datei unter " << heim.path().toStdString();
    QString text;
    ASSERT_TRUE(Desktop::warten(
        [&] {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfs.first(), QStringLiteral("-")});
            p.waitForFinished(20000);
            text = QString::fromUtf8(p.readAllStandardOutput());
            return text.contains(QLatin1Char('9'));
        },
        20000));
    // The example task's first row: its given digits in their order.
    EXPECT_TRUE(text.simplified().remove(QLatin1Char(' ')).contains(QStringLiteral("49687"))) << text.toStdString();
}

}  // namespace
