// The desktop tests run on a real X server: this program starts an Xvfb of its own on a display
// number the server picks itself (-displayfd), so it never clashes with another X server of the
// machine, runs the tests on it with the xcb platform, and stops it again. The server dies with
// this program, also when a test crashes or times out.
#include <gtest/gtest.h>
#include <QApplication>
#include <QByteArray>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desktop/Desktop.h"

namespace {

pid_t xServer = -1;

// Starts Xvfb and returns its display number, or -1.
int xServerStarten() {
    int rohr[2];
    if (pipe(rohr) != 0) return -1;
    const pid_t eltern = getpid();
    const pid_t kind = fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        // The server ends when this test program ends, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != eltern) _exit(127);
        close(rohr[0]);
        setpgid(0, 0);  // keystrokes of a terminal reach the test, not the server
        // Its complaints about the displays it finds taken are no news.
        if (const int still = open("/dev/null", O_WRONLY); still >= 0) dup2(still, STDERR_FILENO);
        const QByteArray fd = QByteArray::number(rohr[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten",
               "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(rohr[1]);
    xServer = kind;
    // The server writes its display number once it accepts connections.
    QByteArray nummer;
    pollfd p{rohr[0], POLLIN, 0};
    while (poll(&p, 1, 30000) > 0) {
        char c;
        const ssize_t n = read(rohr[0], &c, 1);
        if (n <= 0 || c == '\n') break;
        nummer += c;
    }
    close(rohr[0]);
    bool ok = false;
    const int display = nummer.trimmed().toInt(&ok);
    return ok ? display : -1;
}

void xServerStoppen() {
    if (xServer <= 0) return;
    kill(xServer, SIGTERM);
    int status = 0;
    waitpid(xServer, &status, 0);
    xServer = -1;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no X server.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    const int display = xServerStarten();
    if (display < 0) {
        std::fprintf(stderr,
                     "Kein X-Server: Xvfb fehlt oder startet nicht "
                     "(scripts/abhaengigkeiten.sh installiert es).\n");
        xServerStoppen();
        return 1;
    }
    Desktop::display = QByteArray(":") + QByteArray::number(display);
    qputenv("DISPLAY", Desktop::display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    // No session bus: Qt would start a D-Bus daemon that outlives the test.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("QT_ACCESSIBILITY", "1");

    const int ergebnis = RUN_ALL_TESTS();
    // The application goes while its server is still there.
    delete QCoreApplication::instance();
    xServerStoppen();
    return ergebnis;
}
