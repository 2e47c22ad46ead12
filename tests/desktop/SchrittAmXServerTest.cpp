// "Nächster Schritt" as a user walks it on a real X server: F8 pressed on the keyboard names the
// place of the example task's step, F8 again (or "Ja") shows it, marked on the grid and explained in
// a box; leaving that box leaves the marks on the grid, and F8 once more writes the digit. What a screen reader gets is
// read where it gets it: from the accessibility bus (AT-SPI) of a D-Bus session of the test's own, by an AT-SPI client
// (leserbaum.py) in a process of its own.
#include <QColor>
#include <QImage>
#include <QRect>

#include "desktop/Programm.h"

namespace {

// One object of the program as the accessibility bus has it.
struct Objekt {
    QString rolle, name, beschreibung, text;
    QRect lage;  // on the screen
};

QString entschluesselt(const QString& feld) {
    QString t;
    for (qsizetype i = 0; i < feld.size(); ++i) {
        if (feld[i] != QLatin1Char('\\') || i + 1 >= feld.size()) {
            t += feld[i];
            continue;
        }
        const QChar c = feld[++i];
        t += c == QLatin1Char('n') ? QChar(u'\n') : c == QLatin1Char('t') ? QChar(u'\t') : c;
    }
    return t;
}

class SchrittAmXServer : public Programm {
protected:
    void SetUp() override {
        // A session bus of the test's own; the accessibility bus is started through it.
        bus.setProgram(QStringLiteral("dbus-daemon"));
        bus.setArguments(
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        bus.start();
        ASSERT_TRUE(bus.waitForStarted(10000)) << "dbus-daemon (scripts/abhaengigkeiten.sh)";
        while (!bus.canReadLine() && bus.waitForReadyRead(10000)) {
        }
        busAdresse = QString::fromUtf8(bus.readLine()).trimmed();
        ASSERT_FALSE(busAdresse.isEmpty());
        Programm::SetUp();
    }
    void TearDown() override {
        Programm::TearDown();
        // The accessibility bus's launcher ends with the session bus.
        bus.terminate();
        if (!bus.waitForFinished(5000)) bus.kill(), bus.waitForFinished(5000);
    }
    void umgebungErgaenzen(QProcessEnvironment& umgebung) override {
        umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAdresse);
        umgebung.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }

    // Everything the screen reader finds of the program now.
    QList<Objekt> leserbaum() {
        QProcess leser;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAdresse);
        umgebung.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(Desktop::display));
        leser.setProcessEnvironment(umgebung);
        leser.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QUINTAVEL_LESERBAUM), QString::number(programm.processId())});
        if (!leser.waitForFinished(30000)) leser.kill(), leser.waitForFinished(5000);
        QList<Objekt> objekte;
        for (const QString& zeile : QString::fromUtf8(leser.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList f = zeile.split(QLatin1Char('\t'));
            if (f.size() != 5) continue;
            const QStringList l = f[4].split(QLatin1Char(' '));
            objekte.push_back(
                {f[0], entschluesselt(f[1]), entschluesselt(f[2]), entschluesselt(f[3]),
                 l.size() == 4 ? QRect(l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()) : QRect()});
        }
        return objekte;
    }

    // Reads the bus again until the condition holds on what it finds; the last reading.
    QList<Objekt> wartenAuf(const std::function<bool(const QList<Objekt>&)>& bedingung) {
        QList<Objekt> zuletzt;
        Desktop::warten([&] { return bedingung(zuletzt = leserbaum()); }, 30000);
        return zuletzt;
    }

    static const Objekt* suchen(const QList<Objekt>& objekte, const QString& rolle, const QString& name) {
        for (const Objekt& o : objekte)
            if (o.rolle == rolle && o.name == name) return &o;
        return nullptr;
    }
    static const Objekt* zelle(const QList<Objekt>& objekte, int zeile, int spalte) {
        return suchen(objekte, QStringLiteral("text"), QStringLiteral("Zeile %1 Spalte %2").arg(zeile).arg(spalte));
    }
    // The box of the step, and its text, as the reader has them.
    static const Objekt* kasten(const QList<Objekt>& objekte) {
        return suchen(objekte, QStringLiteral("alert"), QStringLiteral("Nächster Schritt"));
    }
    static QString kastenText(const QList<Objekt>& objekte) {
        bool imKasten = false;
        for (const Objekt& o : objekte) {
            if (o.rolle == QLatin1String("alert")) imKasten = o.name == QStringLiteral("Nächster Schritt");
            if (imKasten && o.rolle == QLatin1String("label") && !o.name.isEmpty()) return o.name;
        }
        return QString();
    }

    // The objects from the box on, for a failure's message.
    static std::string abKasten(const QList<Objekt>& objekte) {
        QString t;
        bool imKasten = false;
        for (const Objekt& o : objekte) {
            imKasten = imKasten || o.rolle == QLatin1String("alert");
            if (imKasten) t += o.rolle + QLatin1Char('|') + o.name + QLatin1Char('|') + o.text + QLatin1Char('\n');
        }
        return t.toStdString();
    }

    // The colour the X server shows at a point of the screen.
    QColor farbeAm(QPoint p) {
        bool ok = false;
        const QString ausgabe =
            Desktop::werkzeug(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                               QStringLiteral("1x1+%1+%2").arg(p.x()).arg(p.y()), QStringLiteral("-depth"),
                               QStringLiteral("8"), QStringLiteral("txt:-")},
                              &ok);
        if (!ok) ADD_FAILURE() << "ImageMagick's import did not run (scripts/abhaengigkeiten.sh installs it)";
        const qsizetype raute = ausgabe.lastIndexOf(QLatin1Char('#'));  // after the header line
        return ok && raute >= 0 ? QColor(ausgabe.mid(raute, 7)) : QColor();
    }

    QProcess bus;
    QString busAdresse;
};

const QColor Gelb(0xFF, 0xFF, 0);

TEST_F(SchrittAmXServer, F8NenntZeigtUndTraegtDenSchrittEin) {
    const WId haupt = fenster(QStringLiteral("Quintavel"));
    ASSERT_NE(haupt, 0u);
    QList<Objekt> baum = wartenAuf([](const QList<Objekt>& b) { return zelle(b, 1, 1) && zelle(b, 9, 9); });
    ASSERT_TRUE(zelle(baum, 1, 1)) << "the program is not on the accessibility bus";
    EXPECT_EQ(zelle(baum, 1, 1)->beschreibung, QStringLiteral("leer, möglich: 1 2"));
    const QRect gitter = zelle(baum, 1, 1)->lage.united(zelle(baum, 9, 9)->lage);
    const QPoint eckeZelle11 = zelle(baum, 1, 1)->lage.topLeft() + QPoint(6, 6);  // away from the caret
    EXPECT_NE(farbeAm(eckeZelle11), Gelb);

    const QString ort = QStringLiteral("Versteckter Single in Block 1.\n\nMehr zeigen?");
    const QString erwartet = QStringLiteral(
        "Versteckter Single\nIn Block 1 kann die 2 nur in Zeile 1 Spalte 1 stehen.\n\n"
        "Schwierigkeit der Aufgabe: leicht\n\nSchritt ausführen?");
    const auto kastenMit = [&](const QString& text) {
        return wartenAuf([&](const QList<Objekt>& b) { return kasten(b) && kastenText(b) == text; });
    };
    // F8 from the keyboard: the box names the place, read out; nothing is marked yet.
    ASSERT_TRUE(tippen(haupt, {QStringLiteral("F8")}));
    baum = kastenMit(ort);
    ASSERT_TRUE(kasten(baum)) << "no box on the accessibility bus";
    EXPECT_EQ(kastenText(baum), ort) << abKasten(baum);
    EXPECT_NE(farbeAm(eckeZelle11), Gelb);
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("Escape")}));
    baum = wartenAuf([](const QList<Objekt>& b) { return !kasten(b) && zelle(b, 1, 1); });
    ASSERT_FALSE(kasten(baum));

    // F8 again: the step's box, read out; the cell where it places a digit yellow.
    ASSERT_TRUE(tippen(haupt, {QStringLiteral("F8")}));
    baum = kastenMit(erwartet);
    ASSERT_TRUE(kasten(baum));
    EXPECT_EQ(kastenText(baum), erwartet) << abKasten(baum);
    EXPECT_TRUE(Desktop::warten([&] { return farbeAm(eckeZelle11) == Gelb; }))
        << farbeAm(eckeZelle11).name().toStdString();
    // The box leaves the grid visible: the user reads the step beside the cells it speaks of.
    EXPECT_FALSE(kasten(baum)->lage.intersects(gitter))
        << "box " << kasten(baum)->lage.x() << "," << kasten(baum)->lage.y() << " covers the grid";

    // Leaving it: the box goes, the step stays marked on the grid, the cell stays empty.
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("Escape")}));
    baum = wartenAuf([](const QList<Objekt>& b) { return !kasten(b) && zelle(b, 1, 1); });
    ASSERT_FALSE(kasten(baum));
    EXPECT_EQ(zelle(baum, 1, 1)->text, QString());
    EXPECT_EQ(farbeAm(eckeZelle11), Gelb);

    // F8 once more: the digit is on the board, the mark gone.
    ASSERT_TRUE(tippen(haupt, {QStringLiteral("F8")}));
    baum =
        wartenAuf([](const QList<Objekt>& b) { return zelle(b, 1, 1) && zelle(b, 1, 1)->text == QLatin1String("2"); });
    ASSERT_TRUE(zelle(baum, 1, 1));
    EXPECT_EQ(zelle(baum, 1, 1)->text, QStringLiteral("2"));
    EXPECT_EQ(zelle(baum, 1, 1)->beschreibung, QStringLiteral("2 eingetragen"));
    EXPECT_TRUE(Desktop::warten([&] { return farbeAm(eckeZelle11) != Gelb; }));

    // The next step builds on it; "Ja" (the box's default, Return) in the first box shows it.
    ASSERT_TRUE(tippen(haupt, {QStringLiteral("F8")}));
    baum = kastenMit(QStringLiteral("Versteckter Single in Block 5.\n\nMehr zeigen?"));
    ASSERT_TRUE(kasten(baum)) << abKasten(baum);
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("Return")}));
    baum =
        wartenAuf([](const QList<Objekt>& b) { return kasten(b) && kastenText(b).contains(QLatin1String("Zeile 4")); });
    EXPECT_TRUE(kastenText(baum).contains(QStringLiteral("In Block 5 kann die 2 nur in Zeile 4 Spalte 5 stehen.")))
        << kastenText(baum).toStdString();
    ASSERT_TRUE(Desktop::tasten({QStringLiteral("Escape")}));
}

}  // namespace
