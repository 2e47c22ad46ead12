#include "window/Zeilenabgleich.h"

#include <QListWidget>
#include <algorithm>

bool ZeilenAbgleichen(QListWidget* liste, const QStringList& zeilen) {
    const int alt = liste->count();
    const int neu = int(zeilen.size());
    auto gleich = [liste, &zeilen](int zeileAlt, int zeileNeu) {
        return liste->item(zeileAlt)->text() == zeilen[zeileNeu];
    };
    // The same lines at the start and at the end stay as they are; only the part between them changes.
    int vorn = 0;
    while (vorn < alt && vorn < neu && gleich(vorn, vorn)) ++vorn;
    int hinten = 0;
    while (hinten < alt - vorn && hinten < neu - vorn && gleich(alt - 1 - hinten, neu - 1 - hinten)) ++hinten;
    if (vorn + hinten == alt && alt == neu) return false;

    const int altMitte = alt - vorn - hinten, neuMitte = neu - vorn - hinten;
    const int beide = std::min(altMitte, neuMitte);
    for (int z = vorn; z < vorn + beide; ++z) {
        QListWidgetItem* eintrag = liste->item(z);
        if (eintrag->text() != zeilen[z]) eintrag->setText(zeilen[z]);
    }
    for (int z = altMitte - 1; z >= beide; --z) delete liste->takeItem(vorn + z);
    if (neuMitte > beide) liste->insertItems(vorn + beide, zeilen.mid(vorn + beide, neuMitte - beide));
    return true;
}

void AuswahlAufheben(QListWidget* liste) {
    QItemSelectionModel* auswahl = liste->selectionModel();
    if (auswahl->hasSelection() || auswahl->currentIndex().isValid()) auswahl->clear();
}
