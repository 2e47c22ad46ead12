// Start-up watcher: starts a program on the X display in DISPLAY, waits from outside until its
// top-level window is mapped and then first drawn, reads its resident memory a second after the
// mapping and ends it. Nothing in the watched program knows it is watched.
// Output, one line: "gemappt_ms=<t> gezeichnet_ms=<t> cpu_gemappt_ms=<t> cpu_gezeichnet_ms=<t>
// rss_kb=<n>": wall times since the spawn, and the CPU time the program's threads had used by then
// (robust where other work shares the cores). gezeichnet = -1 when the server has no DAMAGE
// extension or nothing was drawn within the wait.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#ifdef STARTWAECHTER_DAMAGE
#include <X11/extensions/Xdamage.h>
#endif

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

namespace {

double jetztMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// _NET_WM_PID of a window, -1 when it has none (yet).
long fensterPid(Display* d, Window w, Atom netWmPid) {
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, netWmPid, 0, 1, False, XA_CARDINAL, &typ, &format, &anzahl, &rest, &daten) ==
            Success &&
        daten && anzahl == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(daten));
    if (daten) XFree(daten);
    return pid;
}

long rssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0) return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return -1;
}

// CPU time of all threads of the process so far, from the scheduler's statistics (nanoseconds).
double cpuMs(pid_t pid) {
    const std::string aufgaben = "/proc/" + std::to_string(pid) + "/task";
    DIR* verzeichnis = opendir(aufgaben.c_str());
    if (!verzeichnis) return -1;
    double summe = 0;
    while (const dirent* e = readdir(verzeichnis)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream stat(aufgaben + "/" + e->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (stat >> ns) summe += ns / 1e6;
    }
    closedir(verzeichnis);
    return summe;
}

void beenden(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {  // two seconds, then for sure
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int ignorieren(Display*, XErrorEvent*) { return 0; }  // windows may vanish while we look at them

}  // namespace

int main(int argc, char** argv) {
    int erstes = 1;
    double wartenMs = 20000;  // for the window to appear
    if (erstes + 1 < argc && std::strcmp(argv[erstes], "--frist") == 0) {
        wartenMs = std::atof(argv[erstes + 1]);
        erstes += 2;
    }
    if (erstes < argc && std::strcmp(argv[erstes], "--") == 0) ++erstes;
    if (erstes >= argc) {
        std::fprintf(stderr, "usage: %s [--frist MS] [--] program [args...]\n", argv[0]);
        return 2;
    }

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "cannot open display %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    XSetErrorHandler(ignorieren);
    const Window wurzel = DefaultRootWindow(d);
    const Atom netWmPid = XInternAtom(d, "_NET_WM_PID", False);
    XSelectInput(d, wurzel, SubstructureNotifyMask);
    [[maybe_unused]] int damageEreignis = 0;
#ifdef STARTWAECHTER_DAMAGE
    int damageFehler = 0;
    const bool mitDamage = XDamageQueryExtension(d, &damageEreignis, &damageFehler);
#else
    [[maybe_unused]] const bool mitDamage = false;
#endif
    XSync(d, False);

    const double start = jetztMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        close(ConnectionNumber(d));
        execvp(argv[erstes], argv + erstes);
        std::perror(argv[erstes]);
        _exit(127);
    }

    // Every new top-level window gets a damage object at once, so its first drawing is seen;
    // which of them is the program's main window shows when one is mapped.
    std::set<Window> beobachtet;
    Window hauptfenster = None;
    double gemappt = -1, gezeichnet = -1, cpuGemappt = -1, cpuGezeichnet = -1;
    double frist = start + wartenMs;
    bool fertig = false;
    while (!fertig) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify && e.xcreatewindow.parent == wurzel) {
#ifdef STARTWAECHTER_DAMAGE
                if (mitDamage) XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
#endif
                beobachtet.insert(e.xcreatewindow.window);
            } else if (e.type == MapNotify && e.xmap.event == wurzel && hauptfenster == None) {
                if (fensterPid(d, e.xmap.window, netWmPid) == pid) {
                    hauptfenster = e.xmap.window;
                    gemappt = jetztMs() - start;
                    cpuGemappt = cpuMs(pid);
                    // drawn or not, the memory is read one second after the mapping
                    frist = jetztMs() + 1000;
                }
            }
#ifdef STARTWAECHTER_DAMAGE
            else if (mitDamage && e.type == damageEreignis + XDamageNotify) {
                const auto* dn = reinterpret_cast<XDamageNotifyEvent*>(&e);
                if (dn->drawable == hauptfenster && gezeichnet < 0) {
                    gezeichnet = jetztMs() - start;
                    cpuGezeichnet = cpuMs(pid);
                }
                XDamageSubtract(d, dn->damage, None, None);
            }
#endif
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "the program ended before it was measured\n");
            return 1;
        }
        const double rest = frist - jetztMs();
        if (rest <= 0) {
            fertig = true;
            break;
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(rest < 1 ? 1 : rest));
    }
    if (hauptfenster == None) {
        std::fprintf(stderr, "no window of the program was mapped within %.0f ms\n", wartenMs);
        beenden(pid);
        return 1;
    }
    const long rss = rssKb(pid);
    beenden(pid);
    std::printf("gemappt_ms=%.1f gezeichnet_ms=%.1f cpu_gemappt_ms=%.1f cpu_gezeichnet_ms=%.1f rss_kb=%ld\n", gemappt,
                gezeichnet, cpuGemappt, cpuGezeichnet, rss);
    XCloseDisplay(d);
    return 0;
}
