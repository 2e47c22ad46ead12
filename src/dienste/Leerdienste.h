// Services that do nothing, standing in wherever no service was given: the box answers as one
// closed without a button, the dialogs as cancelled, the sound as unplayable,
// the clipboard as empty.
#pragma once
#include "dienste/Dialogdienst.h"
#include "dienste/Druckdienst.h"
#include "dienste/Hilfedienst.h"
#include "dienste/Klangdienst.h"
#include "dienste/Meldungsdienst.h"
#include "dienste/Statusdienst.h"
#include "dienste/Tipdienst.h"
#include "dienste/Zwischenablagedienst.h"

namespace Leerdienste {

struct LeereMeldungen final : Meldungsdienst {
    Antwort Zeigen(const Meldung& m) override {
        const bool jaNein = m.knoepfe == MeldungsKnoepfe::JaNein || m.knoepfe == MeldungsKnoepfe::JaNeinHilfe;
        return jaNein ? Antwort::Nein : Antwort::Ok;
    }
};
struct LeereDialoge final : Dialogdienst {
    QString ShowOpenDialog(const QList<DateiFilter>&, const QString&) override { return {}; }
    QString ShowSaveDialog(const QList<DateiFilter>&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString ShowFontDialog(FontChoice&) override { return {}; }
};
struct LeereHilfe final : Hilfedienst {
    void Thema(const QString&, int) override {}
    void Popup(const QString&, int) override {}
    void Inhalt(const QString&) override {}
    void Themenliste(const QString&) override {}
};
struct LeererKlang final : Klangdienst {
    bool Abspielen(const QString&) override { return false; }
    void Piepen() override {}
};
struct LeereTips final : Tipdienst {
    void AddControl(int, const QString&, bool) override {}
    void SetToolTipTitle(const QString&, int) override {}
};

struct LeereZwischenablage final : Zwischenablagedienst {
    QString Text() override { return {}; }
    void SetzeText(const QString&) override {}
};

struct LeererDrucker final : Druckdienst {
    bool Drucken(const QString&, bool, const Seiten&) override { return false; }
    std::optional<Heftwahl> HeftWaehlen(const QStringList&, const Heftwahl&) override { return std::nullopt; }
};
struct LeererStatus final : Statusdienst {
    void SetzeMeldung(const QString&) override {}
};

inline LeereMeldungen meldung;
inline LeererStatus status;
inline LeererDrucker drucker;
inline LeereDialoge dialoge;
inline LeereHilfe hilfe;
inline LeererKlang klang;
inline LeereTips tip;
inline LeereZwischenablage zwischenablage;

// The given service, or the one that does nothing.
template <class Dienst, class Leer>
Dienst* oderLeer(Dienst* dienst, Leer& leer) {
    return dienst ? dienst : &leer;
}

}  // namespace Leerdienste
