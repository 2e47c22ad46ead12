// Sound output: file checks here, playing in the sound module (Qt Multimedia), loaded on first need.
#include "platform/Klang.h"

#include <algorithm>
#include <array>
#include "platform/KlangSpieler.h"

#include "basis/Beilagen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QtEndian>

Klang::Klang(QObject* parent) : QObject(parent) {}

Klang::~Klang() = default;

void Klang::SetzeModulPfad(const QString& datei) {
    m_modulPfad = datei;
    m_modulFehlt = false;
}

KlangSpieler* Klang::spieler() {
    if (m_spieler || m_modulFehlt) return m_spieler.get();
    if (m_modulPfad.isEmpty()) {
        const QString name = QStringLiteral(QUINTAVEL_KLANGMODUL_NAME);
        m_modulPfad = QDir(Beilagen::ModulOrdner(QCoreApplication::applicationDirPath(), name)).filePath(name);
    }
    // Never unloaded: the player's code and Qt Multimedia's stay until the program ends.
    QLibrary modul(m_modulPfad);
    if (!modul.load())
        qWarning("Klangmodul nicht geladen: %s", qPrintable(modul.errorString()));
    else if (auto fabrik = reinterpret_cast<KlangSpielerFabrik>(modul.resolve(KlangSpielerFabrikName)))
        m_spieler.reset(fabrik());
    else
        qWarning("Klangmodul %s: %s fehlt", qPrintable(m_modulPfad), KlangSpielerFabrikName);
    m_modulFehlt = !m_spieler;
    return m_spieler.get();
}

void Klang::Vorladen() {
    if (KlangSpieler* s = spieler(); s && !m_ausgabeVorhanden) s->AusgabeVorhanden();
}

void Klang::Vorbereiten() {
    if (m_spieler || m_modulFehlt) return;
    // Idle: no new request for a moment. Each request (a keystroke) starts the wait anew.
    if (!m_vorbereiten) {
        m_vorbereiten = new QTimer(this);
        m_vorbereiten->setSingleShot(true);
        m_vorbereiten->setInterval(VorbereitenNachMs);
        connect(m_vorbereiten, &QTimer::timeout, this, &Klang::Vorladen);
    }
    m_vorbereiten->start();
}

bool Klang::IstWavDatei(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 groesse = f.size();
    const QByteArray kopf = f.read(12);
    if (kopf.size() != 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE") return false;
    bool format = false;
    qint64 pos = 12;
    for (int chunks = 0; chunks < 64 && pos + 8 <= groesse; ++chunks) {
        if (!f.seek(pos)) return false;
        const QByteArray chunk = f.read(8);
        if (chunk.size() != 8) return false;
        const qint64 laenge = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (pos + 8 + laenge > groesse) return false;
        if (id == "fmt ") {
            const QByteArray fmt = f.read(16);
            if (laenge < 16 || fmt.size() != 16) return false;
            std::array<char, 16> feld{};
            std::copy(fmt.cbegin(), fmt.cend(), feld.begin());
            const auto kanaele = qFromLittleEndian<quint16>(feld.data() + 2);
            const auto rate = qFromLittleEndian<quint32>(feld.data() + 4);
            const auto bits = qFromLittleEndian<quint16>(feld.data() + 14);
            if (kanaele == 0 || rate == 0 || bits == 0) return false;
            format = true;
        } else if (id == "data") {
            return format && laenge > 0;
        }
        pos += 8 + laenge + (laenge & 1);
    }
    return false;
}

bool Klang::Abspielen(const QString& datei) {
    const QFileInfo info(datei);
    if (!info.isFile() || !info.isReadable()) return false;
    const QString pfad = info.absoluteFilePath();
    const Stand stand{info.size(), info.lastModified()};
    if (m_kaputt.value(pfad) == stand) return false;
    if (!IstWavDatei(pfad)) return false;
    KlangSpieler* s = spieler();
    if (!s) return false;
    // Without an output device a sound seems to play forever and never fails: ask before playing.
    if (!(m_ausgabeVorhanden ? m_ausgabeVorhanden() : s->AusgabeVorhanden())) return false;

    const bool gestartet = s->Abspielen(pfad, [this, datei, pfad, stand] {
        m_kaputt.insert(pfad, stand);
        emit spielFehler(datei);
    });
    if (!gestartet) m_kaputt.insert(pfad, stand);
    return gestartet;
}

void Klang::Piepen() { QApplication::beep(); }
