#include "druck/Heftaufgaben.h"

#include <QSet>

#include "board/Erzeuger.h"
#include "board/Loeser.h"
#include "board/logik/Logik.h"

namespace Heftaufgaben {

QStringList Stufen() {
    // Every level below the answer for a task the logic cannot finish, which no booklet asks for.
    QStringList namen;
    for (int i = 0; i < int(Logik::Stufe::ZuSchwer); ++i) namen << Logik::StufeName(Logik::Stufe(i));
    return namen;
}

int StufeAusName(const QString& name) {
    QString gleich = name;
    gleich.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    gleich = gleich.simplified();
    const QStringList stufen = Stufen();
    for (int i = 0; i < stufen.size(); ++i)
        if (stufen[i].compare(gleich, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString StufeVon(const QString& vorgabe) {
    if (!Loeser::Loesen(vorgabe).Eindeutig()) return {};
    const auto raster = Logik::Raster::AusText(vorgabe);
    return raster ? Logik::StufeName(Logik::Loesen(*raster, true).stufe) : QString();
}

QVector<Heftaufgabe> Erzeugen(int anzahl, int stufe, std::uint64_t saat, const std::atomic<bool>& abbrechen,
                              const std::function<void(int)>& fertig) {
    QVector<Heftaufgabe> aufgaben;
    if (stufe < 0 || stufe >= Stufen().size()) return aufgaben;
    const Erzeuger::Pruefungen pruefungen = Erzeuger::StandardPruefungen();
    const QString name = Stufen().at(stufe);
    QSet<QString> schonDa;
    while (aufgaben.size() < anzahl) {
        const std::optional<Erzeuger::Ziffern> ziffern = Erzeuger::Erzeugen(stufe, saat++, pruefungen, abbrechen);
        if (!ziffern || abbrechen) return {};
        const QString vorgabe = Erzeuger::AlsText(*ziffern);
        // Two seeds may meet on one task; a booklet holds it once.
        if (schonDa.contains(vorgabe)) continue;
        schonDa.insert(vorgabe);
        aufgaben.push_back(Heftaufgabe{vorgabe, Loeser::Loesen(vorgabe).Ziffern, name});
        if (fertig) fertig(int(aufgaben.size()));
    }
    return aufgaben;
}

}  // namespace Heftaufgaben
