// Cost of the board's change pipeline without a window: one typed digit, and a whole grid
// written cell by cell (what loading a task or a state does).
#include <benchmark/benchmark.h>

#include <memory>

#include "board/Brett.h"
#include "fakes/Fakes.h"
#include "files/Startpfade.h"
#include "praesenter/Praesenter.h"

namespace {

// A solved grid, row by row.
constexpr const char* Geloest =
    "534678912"
    "672195348"
    "198342567"
    "859761423"
    "426853791"
    "713924856"
    "961537284"
    "287419635"
    "345286179";

struct Umgebung {
    FakeMeldungen meldungen;
    FakeKlang klang;
    FakeTip tip;
    Brett brett{StartwerteBerechnen(QStringLiteral("/tmp/quintavel-bench"), QStringLiteral("/tmp/quintavel-bench"))};
    Praesenter praesenter{brett, {&meldungen, &klang, &tip}};

    // As the window starts the board.
    void beispielStarten() { brett.Starten(); }
    // An empty board, started the same way, then its task cleared.
    void leerStarten() {
        brett.Starten();
        brett.NeueAufgabe();
    }
};

// The first cell of the example task is empty and may take a 1.
constexpr int FreieZelle = 0;

// (a) One digit typed into a free cell of the example task, then cleared again: every
// iteration is one write through the whole pipeline. The undo history grows as in real use.
void EineZiffer(benchmark::State& state, bool alleMarker) {
    Umgebung u;
    u.beispielStarten();
    if (alleMarker) u.praesenter.menKleineZahlenKlick(AlleZiffern);
    const QString eins = QStringLiteral("1");
    const QString leer;
    bool gefuellt = false;
    for (auto _ : state) {
        u.brett.ZelleSchreiben(FreieZelle, gefuellt ? leer : eins);
        gefuellt = !gefuellt;
    }
    if (u.brett.gitter().Wert(FreieZelle) != (gefuellt ? 1 : 0)) state.SkipWithError("cell holds the wrong value");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(EineZiffer, ohneMarker, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EineZiffer, alleMarker, true)->Unit(benchmark::kMicrosecond);

// (b) A solved grid written cell by cell into an empty board; the last write completes the
// board (statistics "Fertig!", the sound, the solution command enabled).
void GanzesGitter(benchmark::State& state, bool alleMarker) {
    QString ziffern[81];
    for (int i = 0; i < 81; ++i) ziffern[i] = QString(QChar(QLatin1Char(Geloest[i])));
    for (auto _ : state) {
        state.PauseTiming();
        auto u = std::make_unique<Umgebung>();
        u->leerStarten();
        if (alleMarker) u->praesenter.menKleineZahlenKlick(AlleZiffern);
        state.ResumeTiming();
        for (int i = 0; i < 81; ++i) u->brett.ZelleSchreiben(i, ziffern[i]);
        state.PauseTiming();
        if (u->brett.gitter().Haeufigkeit()[0] != 0) state.SkipWithError("grid not complete");
        u.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK_CAPTURE(GanzesGitter, ohneMarker, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GanzesGitter, alleMarker, true)->Unit(benchmark::kMicrosecond);

// The stages of the pipeline one by one, to see where a write's time goes: each part's work on a
// copy, and what the presenter makes of the board's signal.
void Stufe(benchmark::State& state, int stufe) {
    Umgebung u;
    u.beispielStarten();
    Gitter gitter = u.brett.gitter();
    Zugverlauf zuege = u.brett.zuege();
    for (auto _ : state) {
        switch (stufe) {
        case 0: emit u.brett.statistikGeaendert(); break;
        case 1:
            gitter.KandidatenBerechnen();
            emit u.brett.moeglicheGeaendert();
            break;
        case 2: zuege.Aufzeichnen(FreieZelle, gitter); break;
        }
    }
}
BENCHMARK_CAPTURE(Stufe, StatistikAnzeigen, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stufe, KandidatenBerechnen, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stufe, ZugAufzeichnen, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
