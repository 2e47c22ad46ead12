// Sound output on Qt Multimedia.
#include "platform/Klang.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include <memory>

Klang::Klang(QObject* parent)
    : QObject(parent), m_ausgabeVorhanden([] { return !QMediaDevices::defaultAudioOutput().isNull(); })
{
}

Klang::~Klang() = default;

bool Klang::IstWavDatei(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 groesse = f.size();
    const QByteArray kopf = f.read(12);
    if (kopf.size() != 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    qint64 pos = 12;
    for (int chunks = 0; chunks < 64 && pos + 8 <= groesse; ++chunks) {
        if (!f.seek(pos))
            return false;
        const QByteArray chunk = f.read(8);
        if (chunk.size() != 8)
            return false;
        const qint64 laenge = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (pos + 8 + laenge > groesse)
            return false;
        if (id == "fmt ") {
            const QByteArray fmt = f.read(16);
            if (laenge < 16 || fmt.size() != 16)
                return false;
            const auto kanaele = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const auto rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const auto bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            if (kanaele == 0 || rate == 0 || bits == 0)
                return false;
            format = true;
        } else if (id == "data") {
            return format && laenge > 0;
        }
        pos += 8 + laenge + (laenge & 1);
    }
    return false;
}

bool Klang::abspielen(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.isFile() || !info.isReadable())
        return false;
    const QString pfad = info.absoluteFilePath();
    const Stand stand{info.size(), info.lastModified()};
    if (m_kaputt.value(pfad) == stand)
        return false;
    if (!IstWavDatei(pfad))
        return false;
    // Without an output device Qt reports nothing and seems to play forever: ask before playing.
    if (!m_ausgabeVorhanden())
        return false;

    // A sound still playing gives way to the new one; it still reports a failure of its own.
    if (m_effekt)
        m_effekt->stop();
    auto* effekt = new QSoundEffect(this);
    m_effekt = effekt;
    // Usually the decoder fails later, in the event loop; now and then already inside play(). Then
    // our result says it, and the signal stays quiet, so every failure is told exactly once.
    enum Phase { Startet, Laeuft, SofortGescheitert };
    auto phase = std::make_shared<Phase>(Startet);
    connect(effekt, &QSoundEffect::statusChanged, this, [this, effekt, datei, pfad, stand, phase] {
        if (effekt->status() == QSoundEffect::Error) {
            m_kaputt.insert(pfad, stand);
            effekt->disconnect(this);
            effekt->deleteLater();
            if (*phase == Startet)
                *phase = SofortGescheitert;
            else
                emit spielFehler(datei);
        } else if (effekt->status() == QSoundEffect::Ready && !effekt->isPlaying()) {
            effekt->deleteLater();  // stopped while it was still loading
        }
    });
    connect(effekt, &QSoundEffect::playingChanged, effekt, [effekt] {
        if (!effekt->isPlaying() && effekt->status() == QSoundEffect::Ready)
            effekt->deleteLater();
    });
    effekt->setSource(QUrl::fromLocalFile(pfad));
    effekt->play();
    if (*phase == SofortGescheitert)
        return false;
    *phase = Laeuft;
    return true;
}

void Klang::piepen() { QApplication::beep(); }
