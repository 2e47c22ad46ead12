#include "files/Wiederherstellung.h"

#include <QFile>
#include <algorithm>
#include <cstdio>

#include "basis/Zeilenende.h"
#include "board/Brett.h"
#include "dienste/Leerdienste.h"
#include "files/Dateibefehle.h"
#include "files/FormatDateien.h"
#include "files/Hintergrundschreiber.h"

namespace {
void fehlerzeile(const QString& text) {
    std::fputs((QStringLiteral("quintavel: ") + text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}
}  // namespace

Wiederherstellung::Wiederherstellung(Brett& brett, Dateibefehle& datei, Meldungsdienst* meldung, const QString& ordner,
                                     QObject* parent)
    : QObject(parent),
      m_brett(brett),
      m_datei(datei),
      m_meldung(Leerdienste::oderLeer(meldung, Leerdienste::meldung)),
      m_ordner(ordner),
      m_name(Sicherungsordner::NeuerName()) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(VerzoegerungMs);
    connect(&m_timer, &QTimer::timeout, this, &Wiederherstellung::schreiben);
    m_schreiber = std::make_unique<Hintergrundschreiber>([this](const QString& fehler) {
        if (!fehler.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, fehler] { gemeldet(fehler); }, Qt::QueuedConnection);
    });
}

Wiederherstellung::~Wiederherstellung() {
    m_fehlerGemeldet = true;  // no box while the window goes
    if (!m_beendet && m_timer.isActive()) schreiben();
    m_schreiber.reset();  // writes what waits
}

int Wiederherstellung::Geschrieben() const { return m_schreiber->Erledigt(); }

// --- start-up ----------------------------------------------------------------------------------

void Wiederherstellung::Starten() {
    bool uebernommen = false;
    for (const QString& name : m_ordner.Kopien(m_name))
        if ((uebernommen = anbieten(name))) break;
    if (!uebernommen) {
        // The board as start-up left it needs no copy: only work done from here on does. (A
        // cell's colour changes with the focus and is signalled like a change of its digit.)
        m_startZustand = m_datei.ZustandBytes().bytes;
        m_startTitel = m_brett.Titel().toUtf8();
    }
    if (m_beobachtet) return;
    m_beobachtet = true;
    // Digits and locks, notes, and the caption, which follows every change of the task file name.
    connect(&m_brett, &Brett::zelleGeaendert, this, &Wiederherstellung::geaendert);
    connect(&m_brett, &Brett::notizGeaendert, this, &Wiederherstellung::geaendert);
    connect(&m_brett, &Brett::titelGeaendert, this, &Wiederherstellung::geaendert);
}

// True when the copy was taken over.
bool Wiederherstellung::anbieten(const QString& name) {
    std::unique_ptr<QLockFile> sperre = m_ordner.Sperren(name);
    if (!sperre) return false;  // its program still runs
    const QString pfad = m_ordner.Zustand(name);
    const Formate::ZustandGelesen z = Formate::ZustandDateiLesen(pfad, m_brett.startwerte().ProduktName);
    QFile zustand(pfad);
    const QByteArray bytes = zustand.open(QIODevice::ReadOnly) ? zustand.read(Textdatei::GroessteDatei) : QByteArray();
    // A state file may lack note blocks; a copy never does, every one of its 81 notes ends with a
    // line end. Anything less was cut off.
    const bool vollstaendig =
        bytes.endsWith("\r\n") && std::all_of(z.gelesen.begin(), z.gelesen.end(), [](bool b) { return b; });
    if (!z.ok || !vollstaendig) {
        const QString grund = !z.lesefehler.isEmpty() ? z.lesefehler
                              : !z.ok                 ? z.grund
                                                      : QStringLiteral("Sie ist unvollständig.");
        const QString ziel = m_ordner.Beiseitelegen(name);
        fehlerzeile(QStringLiteral("Sicherungskopie „%1“ unbrauchbar (%2), %3")
                        .arg(pfad, grund,
                             ziel.isEmpty() ? QStringLiteral("nicht beiseitegelegt")
                                            : QStringLiteral("beiseitegelegt als „%1“").arg(ziel)));
        return false;
    }
    const QDateTime zeit = m_ordner.Zeit(name);
    const Antwort antwort =
        m_meldung->Zeigen({.text = QStringLiteral("Nicht beendete Arbeit vom %1 gefunden.")
                                       .arg(zeit.toString(QStringLiteral("dd.MM.yyyy, hh:mm 'Uhr'"))) +
                                   CRLF + QStringLiteral("Wiederherstellen?"),
                           .titel = QStringLiteral("Wiederherstellen"),
                           .symbol = MeldungsSymbol::Frage,
                           .knoepfe = MeldungsKnoepfe::JaNein,
                           .vorgabe = Antwort::Ja});
    if (antwort != Antwort::Ja) {
        m_ordner.Entfernen(name);
        return false;
    }

    m_datei.ZustandUebernehmen(z);
    QFile titelDatei(m_ordner.Titel(name));
    const QByteArray titel = titelDatei.open(QIODevice::ReadOnly) ? titelDatei.read(64 * 1024) : QByteArray();
    if (titel.isEmpty())
        m_brett.TitelAnzeigen();
    else
        m_brett.SetzeTitel(QString::fromUtf8(titel));
    // This run carries the copy on under its name, so it is never without one.
    m_name = name;
    m_sperre = std::move(sperre);
    m_zustand = bytes;
    m_titel = titel;
    if (m_datei.ZustandBytes().bytes != m_zustand || m_brett.Titel().toUtf8() != m_titel) m_timer.start();
    return true;
}

// --- copying -----------------------------------------------------------------------------------

void Wiederherstellung::geaendert() {
    if (!m_beendet && !m_timer.isActive()) m_timer.start();
}

void Wiederherstellung::schreiben() {
    m_timer.stop();
    if (m_beendet) return;
    const Textdatei::Kodiert zustand = m_datei.ZustandBytes();
    if (!zustand.ok) {
        gemeldet(Textdatei::SchreibFehler(m_ordner.Zustand(m_name), zustand.fehler));
        return;
    }
    const QByteArray titel = m_brett.Titel().toUtf8();
    if (zustand.bytes == m_zustand && titel == m_titel) return;
    if (m_zustand.isEmpty() && zustand.bytes == m_startZustand && titel == m_startTitel) return;
    // The lock comes before the first copy: no other program ever takes a copy whose program runs.
    if (!m_sperre) {
        if (!m_ordner.Anlegen()) {
            gemeldet(QStringLiteral("Der Ordner „%1“ lässt sich nicht anlegen.").arg(m_ordner.pfad()));
            return;
        }
        m_sperre = m_ordner.Sperren(m_name);
        if (!m_sperre) {
            gemeldet(QStringLiteral("Die Sperre „%1“ lässt sich nicht anlegen.").arg(m_ordner.Sperre(m_name)));
            return;
        }
    }
    Hintergrundschreiber::Auftrag auftrag;
    if (titel != m_titel) auftrag.append({m_ordner.Titel(m_name), titel});
    if (zustand.bytes != m_zustand) auftrag.append({m_ordner.Zustand(m_name), zustand.bytes});
    m_zustand = zustand.bytes;
    m_titel = titel;
    m_schreiber->Abgeben(std::move(auftrag));
}

void Wiederherstellung::gemeldet(const QString& fehler) {
    // Written again on the next change.
    m_zustand.clear();
    m_titel.clear();
    if (m_fehlerGemeldet || m_beendet) return;
    m_fehlerGemeldet = true;
    fehlerzeile(fehler);
    m_meldung->Zeigen({.text = QStringLiteral("Die Sicherungskopie lässt sich nicht schreiben:") + CRLF + fehler +
                               CRLF + QStringLiteral("Zum Sichern: Datei > Zustand > Einfrieren."),
                       .titel = QStringLiteral("Sicherungskopie"),
                       .symbol = MeldungsSymbol::Ausruf});
}

void Wiederherstellung::Sichern() {
    if (m_timer.isActive()) schreiben();
    m_schreiber->Warten();
}

// --- the end -----------------------------------------------------------------------------------

void Wiederherstellung::Beenden() {
    if (m_beendet) return;
    m_beendet = true;
    m_timer.stop();
    m_schreiber->Warten();
    m_ordner.Entfernen(m_name);
    m_sperre.reset();  // unlocked: the lock file goes too
}
