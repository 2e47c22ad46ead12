// Sound output on Qt Multimedia: the completion sound without waiting, and the system beep.
#pragma once
#include "dienste/Klangdienst.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QSoundEffect;

class Klang : public QObject, public Klangdienst {
    Q_OBJECT
public:
    explicit Klang(QObject* parent = nullptr);
    ~Klang() override;

    // False when nothing can play: the file is missing, unreadable or no WAV file, it failed before
    // and has not changed since, or there is no audio output. Sound data the decoder refuses is
    // found only while loading: reported later through spielFehler, or by a false result when the
    // decoder was done before play() returned. Each failure is told once, one way or the other.
    bool abspielen(const QString& datei) override;
    void piepen() override;

    // Whether an audio output exists; the default asks QMediaDevices. Replaceable for tests.
    void setAusgabePruefung(std::function<bool()> pruefung) { m_ausgabeVorhanden = std::move(pruefung); }

    // RIFF/WAVE with a format chunk and a non-empty data chunk, all inside the file.
    static bool IstWavDatei(const QString& datei);

signals:
    // The sound started by abspielen could not be played after all.
    void spielFehler(const QString& datei);

private:
    struct Stand {
        qint64 groesse = -1;
        QDateTime geaendert;
        bool operator==(const Stand&) const = default;
    };

    std::function<bool()> m_ausgabeVorhanden;
    QPointer<QSoundEffect> m_effekt;  // the sound started last
    // Files the decoder refused. Qt keeps a failed sound in its cache and never reports it again,
    // so a second try would stay silent; a changed file gets a new chance.
    QHash<QString, Stand> m_kaputt;
};
