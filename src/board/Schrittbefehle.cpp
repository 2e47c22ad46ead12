// A step of the solving logic applied to the board.
#include "board/Brett.h"

void Brett::SchrittAnwenden(const Logik::Schritt& schritt) {
    m_loesungshilfe.Streichen(m_gitter, schritt.streichungen);
    Sammeln sammeln(*this);
    for (const Logik::Kandidat& k : schritt.setzungen) ZelleSchreiben(k.zelle, QString::number(k.ziffer));
}
