// Qt's own German texts (standard buttons, file and colour dialogs).
#include "platform/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool DeutscheUebersetzungLaden(QCoreApplication& app) {
    static const QString name = QStringLiteral("quintavelQtDeutsch");
    if (app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return true;
    auto* uebersetzer = new QTranslator(&app);
    uebersetzer->setObjectName(name);
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}
