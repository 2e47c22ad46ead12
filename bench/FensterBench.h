// The window the window benchmarks share: the real main window, offscreen, with recording
// services, made once by main() in bench_fenster.cpp; what every widget must show after a change;
// and what a measured stretch cost the process besides time.
#pragma once
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QTemporaryDir>

#include "BenchHilfen.h"
#include "fakes/Fakes.h"
#include "files/Startpfade.h"
#include "praesenter/Praesenter.h"
#include "window/Fenster.h"
#include "window/Zellenfeld.h"

namespace bench {

struct Aufbau {
    FakeMeldungen meldungen;
    FakeDialoge dialoge;
    FakeHilfe hilfe;
    FakeKlang klang;
    QTemporaryDir ordner;
    frmSudoku fenster{FensterDienste{&meldungen, &dialoge, &hilfe, &klang},
                      StartwerteBerechnen(ordner.path(), ordner.path())};
    QString aufgabeA, aufgabeB;  // two tasks that differ in every cell
    QString loesung;             // the solution of aufgabeA
};
inline Aufbau* g = nullptr;

// The first cell of the example task is empty and may take a 1.
constexpr int FreieZelle = 0;

// The example task, all nine digits' markers shown, the cell under test empty.
inline void grundstellung() {
    Brett& b = g->fenster.brett();
    b.BeispielLaden();
    g->fenster.praesenter().menKleineZahlenKlick(AlleZiffern);
    ereignisschleife();
}

// Every widget mirrors the board: the cells, both lists, the hint and all markers.
inline bool gespiegelt() {
    frmSudoku& f = g->fenster;
    const Brett& b = f.brett();
    const Praesenter& p = f.praesenter();
    for (int i = 0; i < 81; ++i)
        if (f.txtSudoku(i)->text() != p.zelle(i).Text) return false;
    const QStringList& moegliche = p.anzeige().lstMoegliche();
    if (f.lstMoegliche()->count() != moegliche.size()) return false;
    for (int z = 0; z < moegliche.size(); ++z)
        if (f.lstMoegliche()->item(z)->text() != moegliche[z]) return false;
    const QStringList& statistik = p.anzeige().lstStatistik();
    if (f.lstStatistik()->count() != statistik.size()) return false;
    for (int z = 0; z < statistik.size(); ++z)
        if (f.lstStatistik()->item(z)->text() != statistik[z]) return false;
    if (f.lblHinweis()->text() != p.anzeige().lblHinweis()) return false;
    for (int k = 0; k < 729; ++k)
        if (f.txtKleineZahlen(k)->isVisibleTo(f.fraSudoku()) != b.marker().Sichtbar(k)) return false;
    return true;
}

// What the measured stretches of one benchmark cost the process besides time, from the kernel's
// own accounts: page faults (memory touched for the first time, or given back to the system and
// taken again) and the kernel's share of the processor time. Reported per iteration.
class Verbrauch {
public:
    void anfangen() { getrusage(RUSAGE_SELF, &m_anfang); }
    void enden() {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        m_fehler += double(r.ru_minflt - m_anfang.ru_minflt) + double(r.ru_majflt - m_anfang.ru_majflt);
        m_nutzer += sekunden(r.ru_utime) - sekunden(m_anfang.ru_utime);
        m_kern += sekunden(r.ru_stime) - sekunden(m_anfang.ru_stime);
    }
    void melden(benchmark::State& state) const {
        state.counters["seitenfehler"] = benchmark::Counter(m_fehler, benchmark::Counter::kAvgIterations);
        if (m_nutzer + m_kern > 0) state.counters["kernanteil"] = m_kern / (m_nutzer + m_kern);
    }

private:
    static double sekunden(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }
    rusage m_anfang{};
    double m_fehler = 0, m_nutzer = 0, m_kern = 0;
};

}  // namespace bench
