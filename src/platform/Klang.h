// Sound output: the completion sound without waiting, through a module loaded on first need, and the system beep.
#pragma once
#include "dienste/Klangdienst.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

class KlangSpieler;

class Klang : public QObject, public Klangdienst {
    Q_OBJECT
public:
    explicit Klang(QObject* parent = nullptr);
    ~Klang() override;

    // False when nothing can play: the file is missing, unreadable or no WAV file, it failed before
    // and has not changed since, the sound module cannot be loaded, or there is no audio output.
    // The module is loaded by the first sound that passes the file checks. Sound data the decoder
    // refuses is found only while loading: reported later through spielFehler, or by a false result
    // when the decoder was done before play() returned. Each failure is told once, one way or the other.
    bool Abspielen(const QString& datei) override;
    void Piepen() override;
    // Vorladen() once no request came for VorbereitenNachMs, unless a module was loaded (or failed) by then.
    void Vorbereiten() override;
    static constexpr int VorbereitenNachMs = 300;

    // Whether an audio output exists; by default the sound module asks the system. Replaceable for tests.
    void SetzeAusgabePruefung(std::function<bool()> pruefung) { m_ausgabeVorhanden = std::move(pruefung); }

    // The sound module's file; by default the one in the program's folder. Takes effect at the next
    // load, so only until a module was loaded.
    void SetzeModulPfad(const QString& datei);

    // Loads the sound module and asks once for the audio output, so that the first sound does not
    // wait for them. For a moment when nothing else is to do; a later sound does it itself.
    void Vorladen();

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

    KlangSpieler* spieler();

    std::function<bool()> m_ausgabeVorhanden;
    QString m_modulPfad;
    bool m_modulFehlt = false;              // loading failed: not tried again for the same file
    class QTimer* m_vorbereiten = nullptr;  // waits for the idle moment of Vorbereiten()
    // Files the decoder refused. Qt keeps a failed sound in its cache and never reports it again,
    // so a second try would stay silent; a changed file gets a new chance.
    QHash<QString, Stand> m_kaputt;
    // Last, so it goes first: its pending callbacks point back here. The module stays loaded.
    std::unique_ptr<KlangSpieler> m_spieler;
};
