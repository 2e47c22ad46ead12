// The digit that completes the board, as the user types it, until the event loop is idle: with the
// completion sound through the real sound output (the sound module loaded by the first sound of the
// process, or earlier when the program was idle after start-up), against a drawing of the whole
// window in the same run.
//
// The first completion of a process is measured once per process (Vollendung/a_erste, one
// iteration); for several samples start the program several times, e.g.
//   for i in $(seq 10); do bench/bench_vollendung --benchmark_format=csv; done
// With --vorladen the sound module is loaded before, as the program does in an idle moment once
// the user began to fill in the board.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "BenchHilfen.h"
#include "board/Beispielaufgabe.h"
#include "fakes/Fakes.h"
#include "files/Startpfade.h"
#include "platform/Klang.h"
#include "window/Fenster.h"
#include "window/Zellenfeld.h"

namespace {

using bench::ereignisschleife;
using bench::loesen;

struct Aufbau {
    FakeMeldungen meldungen;
    FakeDialoge dialoge;
    FakeHilfe hilfe;
    Klang klang;
    QTemporaryDir ordner;
    frmSudoku fenster{FensterDienste{&meldungen, &dialoge, &hilfe, &klang},
                      StartwerteBerechnen(ordner.path(), ordner.path())};
    QString loesung;
    int letzte = -1;  // the cell typed last
};
Aufbau* g = nullptr;

// The example task with every free cell but the last one filled in, focus on that one.
void fastFertig() {
    Brett& b = g->fenster.brett();
    b.BeispielLaden();
    const QString aufgabe = QString::fromLatin1(BeispielAufgabe);
    g->letzte = aufgabe.lastIndexOf(QLatin1Char('0'));
    for (int i = 0; i < 81; ++i)
        if (aufgabe[i] == QLatin1Char('0') && i != g->letzte) b.ZelleSchreiben(i, g->loesung.mid(i, 1));
    b.FokusSetzen(g->letzte);
    ereignisschleife();
}

[[gnu::noinline]] void letzteZiffer() {
    Zellenfeld* z = g->fenster.txtSudoku(g->letzte);
    const QString text = g->loesung.mid(g->letzte, 1);
    const auto taste = Qt::Key(Qt::Key_0 + text.toInt());
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(z, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QApplication::sendEvent(z, &los);
    ereignisschleife();
}

bool vollendet() { return g->fenster.brett().gitter().ZiffernText() == g->loesung; }

void Vollendung(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fastFertig();
        const qsizetype meldungen = g->meldungen.gezeigt.size();
        state.ResumeTiming();
        letzteZiffer();
        state.PauseTiming();
        if (!vollendet()) state.SkipWithError("the board is not complete");
        // Without an audio output the sound fails and the window says so.
        state.counters["ohne_klang"] = double(g->meldungen.gezeigt.size() - meldungen);
        state.ResumeTiming();
    }
}
BENCHMARK(Vollendung)->Name("Vollendung/a_erste")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Vollendung)->Name("Vollendung/b_weitere")->Unit(benchmark::kMillisecond);

// The floor: the whole window drawn once.
void Boden(benchmark::State& state) {
    fastFertig();
    for (auto _ : state) g->fenster.grab();
}
BENCHMARK(Boden)->Name("Boden/GanzesFensterGemalt")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const auto heim = bench::privateUmgebung();
    if (!heim) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    bool vorladen = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--vorladen") == 0) {
            vorladen = true;
            for (int j = i; j < argc - 1; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    auto aufbau = std::make_unique<Aufbau>();
    g = aufbau.get();
    g->klang.SetzeModulPfad(QStringLiteral(QUINTAVEL_KLANGMODUL_DATEI));
    if (!QFile::copy(QStringLiteral(QUINTAVEL_RESSOURCEN "/Tada.wav"),
                     g->ordner.filePath(QStringLiteral("Tada.wav")))) {
        std::fprintf(stderr, "no Tada.wav\n");
        return 1;
    }
    g->fenster.Form_Load();
    ereignisschleife();
    if (vorladen) g->klang.Vorladen();
    g->loesung = loesen(QString::fromLatin1(BeispielAufgabe));
    if (g->loesung.isEmpty()) {
        std::fprintf(stderr, "the example task has no solution\n");
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    aufbau.reset();
    return 0;
}
