// Announcements a screen reader speaks by itself, wherever the focus is: the hint, the status after
// a file command, "Fertig!". A changed accessible description is not spoken by every reader (Orca
// gets the object instead of the text from Qt's bridge and stays silent), a notification that
// appears is: the announcer is an invisible widget of the window with the accessible role of a
// notification, given the text and shown anew for each announcement.
//
// An announcement that comes while a message box, a dialog or a menu is open, or while the window
// is not active, waits and is spoken as soon as the window has the user again, several in one.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

class Ansager : public QObject {
    Q_OBJECT
public:
    // The announcer lives in the given window, as a child of `eltern`.
    Ansager(QWidget* fenster, QWidget* eltern);

    void Ansagen(const QString& text);
    // The announcements still waiting for their turn.
    const QStringList& Wartend() const { return m_wartend; }
    // The widget the reader finds (role Notification, its name the last announcement).
    QWidget* feld() const { return m_feld; }

signals:
    void angesagt(const QString& text);

private:
    bool kannSprechen() const;
    void sprechen();
    void spaeterVersuchen();

    QWidget* m_fenster;
    QWidget* m_feld;
    QStringList m_wartend;
    bool m_geplant = false;
};
