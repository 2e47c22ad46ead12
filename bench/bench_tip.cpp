// Cost of showing a cell's tip and opening the note editor: the longest note a state file may hold
// (Formate::LaengsteNotiz characters) in the shapes that cost the most, against a one-line tip
// measured in the same run. The tip is set up as the program sets it up (balloon, MaxWidth 400,
// Arial 10 points); showing means laying out, placing and painting it.
//
// Counters per row: `ms` and `MiB` for the row's note (time per show, and the growth of the peak
// resident memory over one show), `boden_ms` and `boden_MiB` for the one-line tip, measured right
// before in the same run. A 4-MiB text that no file can give a note shows the tip's own bound.
//
// Offscreen by default (an 800 x 600 screen); set QT_QPA_PLATFORM=xcb with a larger Xvfb screen to
// measure the tip on more room: it lays out as many lines as the screen holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "files/Formate.h"
#include "platform/ToolTipDeluxe.h"
#include "window/Notizeditor.h"

namespace {

struct Aufbau {
    QWidget fenster;
    QLineEdit* zelle = nullptr;
    clsToolTipDeluxe tip;
    Notizeditor* editor = nullptr;
};
Aufbau* g = nullptr;

// Heap in use, MiB.
double HeapMiB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS").
long StatusKiB(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray schluessel = QByteArray(name) + ':';
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(schluessel)) return zeile.mid(schluessel.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Growth of the peak resident memory (MiB) while `schritt` runs: freed memory is given back to the
// system and the peak set back to the present first (clear_refs 5), so memory that an earlier step
// left in the allocator does not hide what this one needs.
double SpitzeMiB(const std::function<void()>& schritt) {
    malloc_trim(0);
    QFile zuruecksetzen(QStringLiteral("/proc/self/clear_refs"));
    if (!zuruecksetzen.open(QIODevice::WriteOnly) || zuruecksetzen.write("5") != 1) return -1;
    zuruecksetzen.close();
    const long vorher = StatusKiB("VmRSS");
    schritt();
    return double(StatusKiB("VmHWM") - vorher) / 1024.0;
}

double MillisekundenVon(const std::function<void()>& schritt, int mal) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < mal; ++i) schritt();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / mal;
}

void TipZeigen() {
    g->tip.Verbergen();
    if (!g->tip.ZeigeFuer(g->zelle)) std::abort();
    g->tip.tipFenster()->repaint();
}

void EditorFuellen(const QString& text) {
    g->editor->setzeNotizText(QString());
    g->editor->setzeNotizText(text);
    g->editor->repaint();
}

const QString EineZeile = QStringLiteral("Zeile 1 Spalte 1");

// The longest notes of the shapes that cost the most: all line breaks (each CR LF counts two),
// one line without a place to break, and words.
QString Notiz(int art) {
    const qsizetype n = Formate::LaengsteNotiz;
    switch (art) {
    case 0: return QStringLiteral("\r\n").repeated(n / 2);
    case 1: return QString(n, QLatin1Char('w'));
    case 2: return QStringLiteral("Wort ").repeated(n / 5);
    case 3: return QStringLiteral("x\r\n").repeated(4 * 1024 * 1024 / 3);  // beyond any file: 4 MiB
    default: return EineZeile;
    }
}

void Tip(benchmark::State& state, int art) {
    // The floor: a one-line tip, measured in this run.
    g->tip.AddControl(g->zelle, EineZeile, false);
    const double bodenMiB = SpitzeMiB(TipZeigen);
    const double bodenMs = MillisekundenVon(TipZeigen, 50);
    g->tip.Verbergen();
    const double ohneTip = HeapMiB();
    TipZeigen();
    const double bodenGehalten = HeapMiB() - ohneTip;

    const QString text = Notiz(art);
    g->tip.AddControl(g->zelle, text, false);
    g->tip.Verbergen();
    const double notizMiB = SpitzeMiB(TipZeigen);
    g->tip.Verbergen();
    const double ohneNotiz = HeapMiB();
    TipZeigen();
    const double notizGehalten = HeapMiB() - ohneNotiz;
    for (auto _ : state) TipZeigen();
    state.counters["ms"] = MillisekundenVon(TipZeigen, 5);
    state.counters["MiB"] = notizMiB;
    state.counters["boden_ms"] = bodenMs;
    state.counters["boden_MiB"] = bodenMiB;
    state.counters["gehalten_MiB"] = notizGehalten;
    state.counters["boden_gehalten_MiB"] = bodenGehalten;
    state.counters["zeilen"] = g->tip.AngezeigteZeilen().size();
    g->tip.Verbergen();
}
BENCHMARK_CAPTURE(Tip, a_EineZeile, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tip, b_NurZeilenumbrueche, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tip, c_EineLangeZeile, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tip, d_Woerter, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tip, e_Text4MiB, 3)->Unit(benchmark::kMillisecond);

void Editor(benchmark::State& state, int art) {
    const auto einzeilig = [] { EditorFuellen(EineZeile); };
    const double bodenMiB = SpitzeMiB(einzeilig);
    const double bodenMs = MillisekundenVon(einzeilig, 20);

    QString text = Notiz(art);
    const auto fuellen = [&text] { EditorFuellen(text); };
    const double notizMiB = SpitzeMiB(fuellen);
    for (auto _ : state) fuellen();
    state.counters["ms"] = MillisekundenVon(fuellen, 3);
    state.counters["MiB"] = notizMiB;
    state.counters["boden_ms"] = bodenMs;
    state.counters["boden_MiB"] = bodenMiB;
}
BENCHMARK_CAPTURE(Editor, b_NurZeilenumbrueche, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Editor, c_EineLangeZeile, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Editor, d_Woerter, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform says on every show that it can neither raise a window nor mask it.
    static const QtMessageHandler vorher = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext& ort, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support"))) vorher(art, ort, text);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    auto aufbau = std::make_unique<Aufbau>();
    g = aufbau.get();
    g->fenster.resize(600, 400);
    g->zelle = new QLineEdit(&g->fenster);
    g->zelle->setGeometry(10, 10, 40, 40);
    g->editor = new Notizeditor(&g->fenster);
    g->editor->setGeometry(60, 10, 201, 81);  // the note box: 3015 x 1215 twips
    g->fenster.show();
    QApplication::processEvents();
    // As the window sets it up at start-up.
    g->tip.Create(&g->fenster, true, true);
    g->tip.MaxWidth(400);
    g->tip.VisibleTime(10000);
    g->tip.DelayTime(500);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(10);
    g->tip.Font(&arial);
    g->tip.SetToolTipTitle(QStringLiteral("Meine Notizen:"), 1);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    aufbau.reset();
    return 0;
}
