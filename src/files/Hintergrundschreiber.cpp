#include "files/Hintergrundschreiber.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "files/Textdatei.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

Hintergrundschreiber::Hintergrundschreiber(std::function<void(const QString&)> gemeldet)
    : m_gemeldet(std::move(gemeldet)), m_thread([this] { laufen(); }) {}

Hintergrundschreiber::~Hintergrundschreiber() {
    {
        std::lock_guard sperre(m_mutex);
        m_ende = true;
    }
    m_signal.notify_all();
    m_thread.join();
}

void Hintergrundschreiber::Abgeben(Auftrag auftrag) {
    {
        std::lock_guard sperre(m_mutex);
        // A file of the job it replaces that it does not write again is still written, first.
        if (m_wartend)
            for (qsizetype k = m_wartend->size() - 1; k >= 0; --k) {
                const Datei& alt = m_wartend->at(k);
                if (std::none_of(auftrag.cbegin(), auftrag.cend(), [&](const Datei& d) { return d.pfad == alt.pfad; }))
                    auftrag.prepend(alt);
            }
        m_wartend = std::move(auftrag);
    }
    m_signal.notify_all();
}

void Hintergrundschreiber::Warten() {
    std::unique_lock sperre(m_mutex);
    m_signal.wait(sperre, [this] { return !m_wartend && !m_schreibt; });
}

int Hintergrundschreiber::Erledigt() const {
    std::lock_guard sperre(m_mutex);
    return m_erledigt;
}

void Hintergrundschreiber::laufen() {
    std::unique_lock sperre(m_mutex);
    for (;;) {
        m_signal.wait(sperre, [this] { return m_wartend || m_ende; });
        if (!m_wartend) return;  // the end, and nothing left to write
        const Auftrag auftrag = std::move(*m_wartend);
        m_wartend.reset();
        m_schreibt = true;
        sperre.unlock();
        QString fehler;
        for (const Datei& d : auftrag) {
            fehler = Dauerhaft(d.pfad, d.bytes);
            if (!fehler.isEmpty()) break;
        }
        if (m_gemeldet) m_gemeldet(fehler);
        sperre.lock();
        m_schreibt = false;
        ++m_erledigt;
        m_signal.notify_all();
    }
}

QString Hintergrundschreiber::Dauerhaft(const QString& pfad, const QByteArray& bytes) {
    // QSaveFile flushes the temporary file to the disk before it renames it into place.
    const Textdatei::Geschrieben erg = Textdatei::BytesSchreiben(pfad, bytes);
    if (!erg.ok) return erg.fehler;
#ifdef Q_OS_UNIX
    // The rename itself lives in the folder: flushed too, the new name survives a power cut.
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
    return {};
}
