// The sound service: what it refuses before playing, a broken file reported later, the sound module
// loaded on first need, and the shipped chime.
#include "fakes/QtAnwendung.h"
#include "platform/Klang.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

namespace {

// The module built beside the program.
const QString modul = QStringLiteral(QUINTAVEL_KLANGMODUL);

QString tada() { return QDir(QStringLiteral(QUINTAVEL_RESSOURCEN)).absoluteFilePath("Tada.wav"); }

// Runs the event loop until the condition holds or the time is up.
bool warten(const std::function<bool()>& bedingung, int ms = 10000) {
    QDeadlineTimer frist(ms);
    while (!bedingung() && !frist.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

class KlangTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QtAnwendungSicherstellen(); }
    QTemporaryDir dir;

    // A copy of the sound module of its own, so that other tests in this process cannot have loaded
    // it already; its real path, as the loaded libraries list it.
    QString eigenesModul(Klang& klang) {
        const QString kopie = dir.filePath("quintavel_klang.so");
        if (!QFile::copy(modul, kopie)) return {};
        klang.SetzeModulPfad(kopie);
        klang.SetzeAusgabePruefung([] { return true; });
        return QFileInfo(kopie).canonicalFilePath();
    }
};

// A WAV file of the given format code, with a little silence as data.
QByteArray wav(quint16 formatCode, quint16 bits = 16, quint32 datenLaenge = 200, qint64 abschneiden = 0) {
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(formatCode, fmt.data());
    qToLittleEndian<quint16>(1, fmt.data() + 2);
    qToLittleEndian<quint32>(8000, fmt.data() + 4);
    qToLittleEndian<quint32>(8000 * bits / 8, fmt.data() + 8);
    qToLittleEndian<quint16>(bits / 8, fmt.data() + 12);
    qToLittleEndian<quint16>(bits, fmt.data() + 14);
    auto chunk = [](const char* id, const QByteArray& inhalt, quint32 laenge) {
        QByteArray c(id, 4);
        c.append(8 - 4, '\0');
        c.resize(8);
        qToLittleEndian<quint32>(laenge, c.data() + 4);
        return c + inhalt;
    };
    QByteArray rumpf = "WAVE" + chunk("fmt ", fmt, 16) + chunk("data", QByteArray(200, '\0'), datenLaenge);
    QByteArray riff = chunk("RIFF", rumpf, quint32(rumpf.size()));
    riff.chop(abschneiden);
    return riff;
}

void ablegen(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Whether the file is mapped into this process, i.e. loaded as a library.
bool eingeblendet(const QString& datei) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(datei));
}

}  // namespace

TEST_F(KlangTest, WasEineWavDateiIstStehtVorDemAbspielenFest) {
    ASSERT_TRUE(dir.isValid());
    struct Fall {
        const char* name;
        QByteArray inhalt;
        bool wav;
    };
    const QList<Fall> faelle = {
        {"PCM", wav(1), true},
        {"ADPCM (das entscheidet der Decoder)", wav(2), true},
        {"leer", QByteArray(), false},
        {"Text", "Das ist kein Klang.\r\n", false},
        {"nur der Kopf", wav(1).left(12), false},
        {"Daten ragen über das Dateiende", wav(1, 16, 400), false},
        {"abgeschnitten", wav(1, 16, 200, 50), false},
        {"keine Daten", wav(1, 16, 0).left(44), false},
        {"ohne Formatangabe", QByteArray("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20), false},
        {"Formatangabe mit 0 Bit", wav(1, 0), false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = dir.filePath("probe.wav");
        ablegen(pfad, fall.inhalt);
        EXPECT_EQ(Klang::IstWavDatei(pfad), fall.wav);
    }
    EXPECT_TRUE(Klang::IstWavDatei(tada()));
}

TEST_F(KlangTest, LehntUnspielbaresVorDemStartAb) {
    ASSERT_TRUE(dir.isValid());
    const QString kaputt = dir.filePath("kaputt.wav");
    ablegen(kaputt, "RIFF\x10\0\0\0WAVEkein Klang");
    Klang klang;
    klang.SetzeModulPfad(modul);
    klang.SetzeAusgabePruefung([] { return true; });
    QStringList fehler;
    QObject::connect(&klang, &Klang::spielFehler, [&](const QString& d) { fehler << d; });

    EXPECT_FALSE(klang.Abspielen(dir.filePath("Tada.wav")));  // missing
    EXPECT_FALSE(klang.Abspielen(dir.path()));                // a folder
    EXPECT_FALSE(klang.Abspielen(QString()));
    EXPECT_FALSE(klang.Abspielen(kaputt));

    // No audio output: even a good file is refused at once.
    klang.SetzeAusgabePruefung([] { return false; });
    EXPECT_FALSE(klang.Abspielen(tada()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fehler.isEmpty());
}

// A file the decoder refuses while loading: reported through the event loop, then refused at once
// until it changes (the platform would not report it a second time).
TEST_F(KlangTest, DecoderFehlerWirdSpaeterUndJedesWeitereMalGemeldet) {
    ASSERT_TRUE(dir.isValid());
    const QString datei = dir.filePath("Tada.wav");
    ablegen(datei, wav(2));
    Klang klang;
    klang.SetzeModulPfad(modul);
    klang.SetzeAusgabePruefung([] { return true; });
    QStringList fehler;
    QObject::connect(&klang, &Klang::spielFehler, [&](const QString& d) { fehler << d; });

    // Usually it starts and fails in the event loop; if the decoder is quicker than play(), the
    // result says it instead. Either way it is told exactly once.
    const bool gestartet = klang.Abspielen(datei);
    if (gestartet) {
        EXPECT_TRUE(fehler.isEmpty());
        EXPECT_TRUE(warten([&] { return !fehler.isEmpty(); }));
        EXPECT_EQ(fehler, QStringList{datei});
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(fehler.size() + (gestartet ? 0 : 1), 1);

    EXPECT_FALSE(klang.Abspielen(datei));
    EXPECT_FALSE(klang.Abspielen(datei));

    // Replaced by a good sound, the file gets a new chance.
    QFile::remove(datei);
    ASSERT_TRUE(QFile::copy(tada(), datei));
    EXPECT_TRUE(klang.Abspielen(datei));
    QCoreApplication::processEvents();
    EXPECT_EQ(fehler.size() + (gestartet ? 0 : 1), 1);
}

// Two starts in a row, as when a full task is written into the grid: the failure is not lost.
TEST_F(KlangTest, FehlerEinesBeimLadenErsetztenKlangsWirdNochGemeldet) {
    ASSERT_TRUE(dir.isValid());
    const QString datei = dir.filePath("Tada.wav");
    ablegen(datei, wav(2));
    Klang klang;
    klang.SetzeModulPfad(modul);
    klang.SetzeAusgabePruefung([] { return true; });
    QStringList fehler;
    QObject::connect(&klang, &Klang::spielFehler, [&](const QString& d) { fehler << d; });

    const bool erster = klang.Abspielen(datei);
    klang.Abspielen(datei);
    if (erster) {
        EXPECT_TRUE(warten([&] { return !fehler.isEmpty(); }));
    }
    EXPECT_FALSE(klang.Abspielen(datei));
}

// Without a usable module nothing plays, and the program goes on: the user is told as for any
// sound that cannot be played.
TEST_F(KlangTest, OhneModulSpieltNichts) {
    ASSERT_TRUE(dir.isValid());
    const QString keinModul = dir.filePath("kein_modul.so");
    ablegen(keinModul, "Das ist keine Bibliothek.\n");
    const QString qtCore = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    struct Fall {
        const char* name;
        QString pfad;
    };
    QList<Fall> faelle = {
        {"fehlt", dir.filePath("quintavel_klang.so")},
        {"ein Ordner", dir.path()},
        {"keine Bibliothek", keinModul},
    };
    if (QFileInfo::exists(qtCore)) faelle.append({"Bibliothek ohne Spieler", qtCore});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Klang klang;
        klang.SetzeModulPfad(fall.pfad);
        klang.SetzeAusgabePruefung([] { return true; });
        QStringList fehler;
        QObject::connect(&klang, &Klang::spielFehler, [&](const QString& d) { fehler << d; });
        EXPECT_FALSE(klang.Abspielen(tada()));
        EXPECT_FALSE(klang.Abspielen(tada()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(fehler.isEmpty());

        // The file is not held against the sound: with the module it plays.
        klang.SetzeModulPfad(modul);
        EXPECT_TRUE(klang.Abspielen(tada()));
    }
}

// Start-up loads no sound code: the module comes in with the first sound that passes the checks.
TEST_F(KlangTest, ModulWirdBeimErstenKlangGeladen) {
    ASSERT_TRUE(dir.isValid());
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) GTEST_SKIP() << "kein /proc/self/maps";
    Klang klang;
    const QString echt = eigenesModul(klang);
    ASSERT_FALSE(echt.isEmpty());
    EXPECT_FALSE(eingeblendet(echt));
    EXPECT_FALSE(klang.Abspielen(dir.filePath("Tada.wav")));  // missing: nothing to load for
    EXPECT_FALSE(eingeblendet(echt));
    EXPECT_TRUE(klang.Abspielen(tada()));
    EXPECT_TRUE(eingeblendet(echt));
}

// Asked to get ready, it loads the module a moment later, not at once, and a sound then finds it loaded.
TEST_F(KlangTest, VorbereitenLaedtDasModulErstImLeerlauf) {
    ASSERT_TRUE(dir.isValid());
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) GTEST_SKIP() << "kein /proc/self/maps";
    Klang klang;
    const QString echt = eigenesModul(klang);
    ASSERT_FALSE(echt.isEmpty());
    klang.Vorbereiten();
    klang.Vorbereiten();
    EXPECT_FALSE(eingeblendet(echt));
    EXPECT_TRUE(warten([&] { return eingeblendet(echt); }));
    EXPECT_TRUE(klang.Abspielen(tada()));
}

// The chime itself: a short WAV the platform's own decoder accepts.
TEST_F(KlangTest, MitgelieferterKlangIstKurzesMonoWavDasLaedt) {
    QFile f(tada());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kopf = f.read(44);
    ASSERT_EQ(kopf.size(), 44);
    EXPECT_EQ(kopf.left(4), "RIFF");
    EXPECT_EQ(kopf.mid(8, 8), "WAVEfmt ");
    const auto* b = reinterpret_cast<const uchar*>(kopf.constData());
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 20), 1);  // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 22), 1);  // mono
    EXPECT_EQ(qFromLittleEndian<quint32>(b + 24), 44100u);
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 34), 16);
    const double sekunden = qFromLittleEndian<quint32>(b + 40) / (44100.0 * 2);
    EXPECT_GE(sekunden, 0.5);
    EXPECT_LE(sekunden, 1.3);
    EXPECT_LT(f.size(), 120 * 1024);

    QSoundEffect effekt;
    effekt.setSource(QUrl::fromLocalFile(tada()));
    EXPECT_TRUE(
        warten([&] { return effekt.status() == QSoundEffect::Ready || effekt.status() == QSoundEffect::Error; }));
    EXPECT_EQ(effekt.status(), QSoundEffect::Ready);
}
