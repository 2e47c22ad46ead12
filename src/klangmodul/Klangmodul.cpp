// The sound module: plays WAV files with Qt Multimedia. Loaded by Klang on the first sound, so
// that start-up does not pay for Qt Multimedia and its audio libraries.
#include "platform/KlangSpieler.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

class QtKlangSpieler final : public KlangSpieler {
public:
    // Qt 6.4's sample cache hangs the end of the program when a sound is still being loaded then
    // (its destructor waits for the loading thread, which waits for the cache's lock). So a player
    // going away first lets its sounds finish loading; that takes milliseconds.
    ~QtKlangSpieler() override {
        const QDeadlineTimer frist(3000);
        auto laedt = [this] {
            const QList<QSoundEffect*> effekte = m_besitzer.findChildren<QSoundEffect*>();
            return std::any_of(effekte.begin(), effekte.end(),
                               [](const QSoundEffect* e) { return e->status() == QSoundEffect::Loading; });
        };
        while (laedt() && !frist.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Without an output device Qt reports nothing and seems to play forever: Klang asks before playing.
    bool AusgabeVorhanden() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    bool Abspielen(const QString& pfad, std::function<void()> gescheitert) override {
        // The sound before still reports a failure of its own.
        if (m_effekt) m_effekt->stop();
        auto* effekt = new QSoundEffect(&m_besitzer);
        m_effekt = effekt;
        // Usually the decoder fails later, in the event loop; now and then already inside play().
        // Then our result says it, and the callback stays quiet.
        enum Phase { Startet, Laeuft, SofortGescheitert };
        auto phase = std::make_shared<Phase>(Startet);
        QObject::connect(effekt, &QSoundEffect::statusChanged, &m_besitzer, [this, effekt, phase, gescheitert] {
            if (effekt->status() == QSoundEffect::Error) {
                effekt->disconnect(&m_besitzer);
                effekt->deleteLater();
                if (*phase == Startet)
                    *phase = SofortGescheitert;
                else if (gescheitert)
                    gescheitert();
            } else if (effekt->status() == QSoundEffect::Ready && !effekt->isPlaying()) {
                effekt->deleteLater();  // stopped while it was still loading
            }
        });
        QObject::connect(effekt, &QSoundEffect::playingChanged, effekt, [effekt] {
            if (!effekt->isPlaying() && effekt->status() == QSoundEffect::Ready) effekt->deleteLater();
        });
        effekt->setSource(QUrl::fromLocalFile(pfad));
        effekt->play();
        if (*phase == SofortGescheitert) return false;
        *phase = Laeuft;
        return true;
    }

private:
    // Parent of the sounds; going away, it first drops their connections, so no callback comes late.
    QObject m_besitzer;
    QPointer<QSoundEffect> m_effekt;  // the sound started last
};

}  // namespace

extern "C" Q_DECL_EXPORT KlangSpieler* quintavel_klangspieler_erzeugen_1() { return new QtKlangSpieler; }
