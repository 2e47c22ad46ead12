// The heavy commands as the user gives them from the menu, each until the event loop is idle and
// the window painted: a frozen state thawed, the board fixed as the task, everything cleared, a
// new task begun. Part of bench_fenster (its main() makes the window), so each compares with the
// floors measured in the same run.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QPalette>
#include <array>

#include "FensterBench.h"
#include "platform/Colorref.h"

namespace {

using bench::ereignisschleife;
using bench::g;

enum class Art { Auftauen, Festlegen, AllesLoeschen, NeueAufgabe };

// The frozen state: the example task, the first twenty free cells filled from its solution, an
// automatic note in every free cell and one of the user's own.
struct Zustand {
    QString ziffern, gesperrt;
    std::array<QString, 81> notizen;
};

void ausloesen(const char* eintrag) { g->fenster.aktion(QString::fromLatin1(eintrag))->trigger(); }

const Zustand& zustand() {
    static const Zustand z = [] {
        Brett& b = g->fenster.brett();
        Praesenter& p = g->fenster.praesenter();
        b.BeispielLaden();
        for (int i = 0, gefuellt = 0; i < 81 && gefuellt < 20; ++i)
            if (!b.gitter().Gefuellt(i)) {
                b.ZelleSchreiben(i, QString(g->loesung[i]));
                ++gefuellt;
            }
        p.menSichtbarkeitAlleNotizenAutomatischKlick();
        const int frei = int(g->fenster.brett().gitter().ZiffernText().indexOf(QLatin1Char('0')));
        b.NotizBearbeitet(frei, QStringLiteral("Zeile 1 Spalte 1\r\nerst 2, dann 5\r\n oder 7?"));
        ausloesen("menDateiZustandEinfrieren");
        ereignisschleife();
        Zustand gefroren;
        gefroren.ziffern = b.gitter().ZiffernText();
        gefroren.gesperrt = b.gitter().GesperrtText();
        for (int i = 0; i < 81; ++i) gefroren.notizen[i] = b.notizen().notiz(i).Text;
        return gefroren;
    }();
    return z;
}

// Where each command starts: all nine digits' markers shown on a board the command changes
// throughout: another task in every cell before a thaw, the frozen state before the others.
void vorher(Art befehl) {
    Brett& b = g->fenster.brett();
    Praesenter& p = g->fenster.praesenter();
    if (befehl == Art::Auftauen) {
        b.AufgabeEintragen(g->aufgabeB);
    } else {
        ausloesen("menDateiZustandAuftauen");
    }
    p.menKleineZahlenKlick(AlleZiffern);
    ereignisschleife();
}

[[gnu::noipa]] void ausfuehren(Art befehl) {
    switch (befehl) {
    case Art::Auftauen: ausloesen("menDateiZustandAuftauen"); break;
    case Art::Festlegen: ausloesen("menDateiAufgabeFestlegen"); break;
    case Art::AllesLoeschen: ausloesen("menBearbClear"); break;
    case Art::NeueAufgabe: ausloesen("menBearbeitenAllesNeu"); break;
    }
    ereignisschleife();
}

// Every cell shows its lock and background, besides what gespiegelt() compares.
bool zellenGespiegelt() {
    const Praesenter& p = g->fenster.praesenter();
    for (int i = 0; i < 81; ++i) {
        const Zellenfeld* z = g->fenster.txtSudoku(i);
        if (z->isReadOnly() != p.zelle(i).Locked ||
            z->palette().color(QPalette::Base) != FarbeVonColorref(p.zelle(i).BackColor))
            return false;
    }
    return bench::gespiegelt();
}

// What the board holds after the command, as it is specified for each.
bool ergebnisStimmt(Art befehl, const Zustand& z) {
    const Brett& b = g->fenster.brett();
    const Praesenter& p = g->fenster.praesenter();
    switch (befehl) {
    case Art::Auftauen:
        if (b.gitter().ZiffernText() != z.ziffern || b.gitter().GesperrtText() != z.gesperrt) return false;
        for (int i = 0; i < 81; ++i)
            if (!p.zelle(i).Locked && b.notizen().notiz(i).Text != z.notizen[i]) return false;
        return true;
    case Art::Festlegen:
        for (int i = 0; i < 81; ++i)
            if (p.zelle(i).Locked != (z.ziffern[i] != QLatin1Char('0')) || b.gitter().ZiffernText() != z.ziffern)
                return false;
        return true;
    case Art::NeueAufgabe:
        for (int k = 0; k < 729; ++k)
            if (b.marker().Sichtbar(k)) return false;
        [[fallthrough]];
    case Art::AllesLoeschen:
        return b.gitter().ZiffernText() == QString(81, QLatin1Char('0')) &&
               b.gitter().GesperrtText() == QString(81, QLatin1Char('0'));
    }
    return false;
}

void Befehl(benchmark::State& state, Art befehl) {
    const Zustand& z = zustand();
    bench::Verbrauch verbrauch;
    for (auto _ : state) {
        state.PauseTiming();
        vorher(befehl);
        state.ResumeTiming();
        verbrauch.anfangen();
        ausfuehren(befehl);
        verbrauch.enden();
    }
    verbrauch.melden(state);
    if (!ergebnisStimmt(befehl, z) || !zellenGespiegelt()) state.SkipWithError("the window does not show the result");
}
BENCHMARK_CAPTURE(Befehl, Auftauen, Art::Auftauen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, Festlegen, Art::Festlegen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, AllesLoeschen, Art::AllesLoeschen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, NeueAufgabe, Art::NeueAufgabe)->Unit(benchmark::kMicrosecond);

}  // namespace
