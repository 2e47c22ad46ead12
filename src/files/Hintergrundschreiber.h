// Writes files on a thread of its own, so that flushing them to the disk never holds up the window.
// It keeps one job at a time: a job handed over while another waits replaces it (only the newest
// state matters; a file only the older job writes is taken along), a job being written is finished
// first. Each file of a job is written whole and
// durably (Dauerhaft); the files of a job are written in their order.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class Hintergrundschreiber {
public:
    struct Datei {
        QString pfad;
        QByteArray bytes;
    };
    using Auftrag = QList<Datei>;

    // `gemeldet` runs on the writer's thread after every job: an empty text, or the first failure.
    explicit Hintergrundschreiber(std::function<void(const QString& fehler)> gemeldet);
    // Writes what is still waiting, then ends the thread.
    ~Hintergrundschreiber();
    Hintergrundschreiber(const Hintergrundschreiber&) = delete;
    Hintergrundschreiber& operator=(const Hintergrundschreiber&) = delete;

    void Abgeben(Auftrag auftrag);
    // Returns once every job handed over is written (or has failed) and reported.
    void Warten();
    // Jobs finished so far, for tests and benchmarks.
    int Erledigt() const;

    // Replaces the file by the bytes through a temporary file flushed to the disk and renamed, then
    // flushes the folder, so that after a power cut the file holds the old bytes or the new ones.
    // An empty text when written, else the German reason with the file's name.
    static QString Dauerhaft(const QString& pfad, const QByteArray& bytes);

private:
    void laufen();

    std::function<void(const QString&)> m_gemeldet;
    mutable std::mutex m_mutex;
    std::condition_variable m_signal;
    std::optional<Auftrag> m_wartend;
    bool m_schreibt = false;
    bool m_ende = false;
    int m_erledigt = 0;
    std::thread m_thread;  // last: starts once everything above is there
};
