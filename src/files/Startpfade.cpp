#include "files/Startpfade.h"

#include "Versionsinfo.h"
#include "basis/Pfade.h"
#include "files/Formate.h"

Startwerte StartwerteBerechnen(const QString& programmOrdner, const QString& datenPfad) {
    Startwerte w;
    w.ProduktName = QString::fromUtf8(Versionsinfo::ProduktName);
    w.ProgrammOrdner = programmOrdner;
    w.DatenPfad = datenPfad.isEmpty() ? Pfade::SpezialOrdner() + QStringLiteral("/Sudoku") : datenPfad;
    w.HilfeDatei = Pfade::MitBackslash(programmOrdner) + QStringLiteral("sudoku.hlp");
    w.PopupHilfeDatei = Pfade::PfadVerbinden(programmOrdner, QStringLiteral("sudoku_popups.hlp"));
    w.WikiDatei = Pfade::MitBackslash(programmOrdner) + QStringLiteral("Sudoku_wiki.hlp");
    w.KlangDatei = programmOrdner + QStringLiteral("/Tada.wav");
    w.ZustandDatei = Formate::ZustandDateiname(w.DatenPfad);
    w.BeispielDatei = Pfade::PfadVerbinden(w.DatenPfad, QStringLiteral("Sudoku_Beispiel") + Formate::AufgabeEndung);
    return w;
}
