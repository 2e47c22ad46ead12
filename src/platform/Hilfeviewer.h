// The help viewer: a non-modal window with topic list, search and topic text, and a small pop-up.
#pragma once
#include "dienste/Hilfedienst.h"
#include "platform/Hilfedatei.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QWidget;

class Hilfeviewer : public QObject, public Hilfedienst {
    Q_OBJECT
public:
    explicit Hilfeviewer(QObject* parent = nullptr);
    ~Hilfeviewer() override;

    void Thema(const QString& datei, int id) override;
    void Popup(const QString& datei, int id) override;
    void Inhalt(const QString& datei) override;
    void Themenliste(const QString& datei) override;

    // What the viewer showed last; a missing file or topic shows as fehler, with titel and text empty.
    enum class Art { Nichts, Fenster, Popup };
    struct Anzeige {
        Art art = Art::Nichts;
        QString datei;
        int id = -1;
        QString titel;
        QString text;    // plain text of the topic
        QString fehler;  // the viewer's own German message
    };
    const Anzeige& Zuletzt() const { return m_zuletzt; }

    // Null until first shown; the pop-up also after it closed.
    QWidget* Fenster() const { return m_fenster; }
    QWidget* PopupFenster() const { return m_popup; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void fensterBauen();
    void neuOeffnen(const QString& pfad);
    static QString dateiFehler(const Hilfedatei& datei);
    void fensterZeigen();
    void themaAnzeigen(int id, bool merken);
    void fehlerAnzeigen(const QString& meldung, int id = -1);
    void listeFuellen();
    void listeMarkieren(int id);
    void anModalBinden();
    void vomModalLoesen();

    Hilfedatei m_datei;
    Anzeige m_zuletzt;
    int m_aktuell = -1;
    QList<int> m_verlauf;

    QPointer<QWidget> m_fenster;
    QPointer<QTextBrowser> m_text;
    QPointer<QLineEdit> m_suche;
    QPointer<QListWidget> m_liste;
    QPointer<QPushButton> m_zurueck;
    QPointer<QWidget> m_popup;
    QPointer<QWidget> m_modal;  // the modal box the window is tied to while it is open
};
