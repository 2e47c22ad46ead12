// Services that do nothing, standing in wherever no service was given: the box answers as one
// closed without a button, the dialogs as cancelled, the sound as unplayable.
#pragma once
#include "dienste/Dialogdienst.h"
#include "dienste/Hilfedienst.h"
#include "dienste/Klangdienst.h"
#include "dienste/Meldungsdienst.h"
#include "dienste/Tipdienst.h"

namespace Leerdienste {

struct LeereMeldungen final : Meldungsdienst {
    Antwort zeigen(const Meldung& m) override
    {
        const bool jaNein = m.knoepfe == MeldungsKnoepfe::JaNein || m.knoepfe == MeldungsKnoepfe::JaNeinHilfe;
        return jaNein ? Antwort::Nein : Antwort::Ok;
    }
};
struct LeereDialoge final : Dialogdienst {
    QString ShowOpenDialog(const QList<DateiFilter>&, const QString&) override { return {}; }
    QString ShowSaveDialog(const QList<DateiFilter>&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString ShowFontDialog(FontChoice&) override { return {}; }
};
struct LeereHilfe final : Hilfedienst {
    void thema(const QString&, int) override {}
    void popup(const QString&, int) override {}
    void inhalt(const QString&) override {}
    void themenliste(const QString&) override {}
};
struct LeererKlang final : Klangdienst {
    bool abspielen(const QString&) override { return false; }
    void piepen() override {}
};
struct LeereTips final : Tipdienst {
    void AddControl(int, const QString&, bool) override {}
    void SetToolTipTitle(const QString&, int) override {}
};

inline LeereMeldungen meldung;
inline LeereDialoge dialoge;
inline LeereHilfe hilfe;
inline LeererKlang klang;
inline LeereTips tip;

// The given service, or the one that does nothing.
template <class Dienst, class Leer>
Dienst* oderLeer(Dienst* dienst, Leer& leer)
{
    return dienst ? dienst : &leer;
}

}  // namespace Leerdienste
