// The folder of the recovery copies, by default ~/.local/state/quintavel/. Every running program
// keeps one copy of its working state there under a name of its own:
//   NAME.SUA    what Zustand > Einfrieren would write now, byte for byte
//   NAME.titel  the window caption at that moment, UTF-8
//   NAME.verlauf what the state file does not hold: the checking mode, the current cell, the undo
//               history (Wiederherstellung writes and reads it)
//   NAME.lock   held by the program while it runs (a QLockFile with its process id)
// A copy whose lock no running program holds is left from a run that ended without the closing
// question (killed, crashed, power cut); another program may take it over. A copy that cannot be
// read is set aside as NAME.SUA.defekt.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

class Sicherungsordner {
public:
    explicit Sicherungsordner(QString ordner) : m_ordner(std::move(ordner)) {}

    // $XDG_STATE_HOME/quintavel, or ~/.local/state/quintavel when that is unset or not absolute.
    static QString Standardordner();
    // A name no other run has: the process id and the moment it was made.
    static QString NeuerName();

    const QString& pfad() const { return m_ordner; }
    QString Zustand(const QString& name) const { return m_ordner + QLatin1Char('/') + name + QStringLiteral(".SUA"); }
    QString Titel(const QString& name) const { return m_ordner + QLatin1Char('/') + name + QStringLiteral(".titel"); }
    QString Verlauf(const QString& name) const {
        return m_ordner + QLatin1Char('/') + name + QStringLiteral(".verlauf");
    }
    QString Sperre(const QString& name) const { return m_ordner + QLatin1Char('/') + name + QStringLiteral(".lock"); }

    // Creates the folder (only its owner may look in) unless it exists; false when it cannot be made.
    bool Anlegen() const;
    // The names of all copies in the folder but `ausser`, the newest first.
    QStringList Kopien(const QString& ausser = QString()) const;
    // The lock of a copy, now held by this program; null while another running program holds it.
    // A lock left by a program that no longer runs counts as free, however old it is.
    std::unique_ptr<QLockFile> Sperren(const QString& name) const;
    // The time of the copy's last change (its file's).
    QDateTime Zeit(const QString& name) const;
    // Renames the copy to NAME.SUA.defekt (an older one of that name goes) and removes its caption
    // and history; the new name, or an empty text when the rename failed.
    QString Beiseitelegen(const QString& name) const;
    // Removes the copy, its caption and its history (not the lock).
    void Entfernen(const QString& name) const;

private:
    QString m_ordner;
};
