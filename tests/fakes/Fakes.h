// Recording fakes of the service interfaces, with scripted answers.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

#include "dienste/Dialogdienst.h"
#include "dienste/Hilfedienst.h"
#include "dienste/Klangdienst.h"
#include "dienste/Meldungsdienst.h"
#include "dienste/Tipdienst.h"
#include "dienste/Zwischenablagedienst.h"

struct FakeMeldungen : Meldungsdienst {
    QVector<Meldung> gezeigt;
    std::deque<Antwort> antworten;                   // scripted answers; Ok / the preselected button when empty
    std::function<void(const Meldung&)> beimZeigen;  // looks at the program while the box is up
    Antwort Zeigen(const Meldung& m) override {
        gezeigt.push_back(m);
        if (beimZeigen) beimZeigen(m);
        if (antworten.empty()) return m.vorgabe;
        Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

struct FakeKlang : Klangdienst {
    bool spielbar = true;
    QStringList gespielt;
    int piepser = 0;
    std::function<void()> beimAbspielen, beimPiepen;  // look at the program as the sound comes
    bool Abspielen(const QString& datei) override {
        gespielt << datei;
        if (beimAbspielen) beimAbspielen();
        return spielbar;
    }
    void Piepen() override {
        ++piepser;
        if (beimPiepen) beimPiepen();
    }
    int vorbereitet = 0;
    void Vorbereiten() override { ++vorbereitet; }
};

struct FakeTip : Tipdienst {
    QMap<int, QString> text;  // latest registration per cell
    QString titel;
    int icon = 0;
    int registrierungen = 0;
    void AddControl(int feld, const QString& strCaption, bool) override {
        text[feld] = strCaption;
        ++registrierungen;
    }
    void SetToolTipTitle(const QString& strTitle, int iTitleIcon) override {
        titel = strTitle;
        icon = iTitleIcon;
    }
};

struct FakeHilfe : Hilfedienst {
    struct Aufruf {
        QString art, datei;
        int id = 0;
    };
    QVector<Aufruf> aufrufe;
    void Thema(const QString& d, int id) override { aufrufe.push_back({"thema", d, id}); }
    void Popup(const QString& d, int id) override { aufrufe.push_back({"popup", d, id}); }
    void Inhalt(const QString& d) override { aufrufe.push_back({"inhalt", d, 0}); }
    void Themenliste(const QString& d) override { aufrufe.push_back({"themenliste", d, 0}); }
};

struct FakeDialoge : Dialogdienst {
    std::deque<QString> pfade;  // answers of the file dialogs; empty text = cancelled
    QString schrift;            // face name answered by the font dialog, empty = cancelled
    FontChoice schriftWahl;     // what the font dialog writes back when confirmed
    struct Aufruf {
        QString art;
        QList<DateiFilter> filter;
        QString ordner, vorschlag, titel;
    };
    QVector<Aufruf> aufrufe;
    QString ShowOpenDialog(const QList<DateiFilter>& f, const QString& o) override {
        aufrufe.push_back({"open", f, o, {}, {}});
        return naechster();
    }
    QString ShowSaveDialog(const QList<DateiFilter>& f, const QString& o, const QString& v, const QString& t) override {
        aufrufe.push_back({"save", f, o, v, t});
        return naechster();
    }
    QString ShowFontDialog(FontChoice& c) override {
        aufrufe.push_back({"font", {}, {}, c.strFaceName, {}});
        if (schrift.isEmpty()) {
            c.bBold = c.bItalic = false;
            return {};
        }
        c = schriftWahl;
        return schrift;
    }

private:
    QString naechster() {
        if (pfade.empty()) return {};
        QString p = pfade.front();
        pfade.pop_front();
        return p;
    }
};

// The clipboard as a text; counts the writes.
struct FakeZwischenablage : Zwischenablagedienst {
    QString text;
    int gesetzt = 0;
    QString Text() override { return text; }
    void SetzeText(const QString& t) override {
        text = t;
        ++gesetzt;
    }
};
