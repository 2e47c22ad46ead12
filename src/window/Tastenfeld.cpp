#include "window/Tastenfeld.h"

#include <QPushButton>

#include "praesenter/Praesenter.h"
#include "window/Anordnung.h"
#include "window/Aussehen.h"

using namespace Aussehen;

Tastenfeld::Tastenfeld(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraInput"));
    hintergrund(this, Fensterfarben::Tastenfeld);
    for (int k = 0; k < 11; ++k) {
        const auto name = Praesenter::Tastenknopf(k);
        const QString text = name == Praesenter::Tastenknopf::C     ? QStringLiteral("C")
                             : name == Praesenter::Tastenknopf::ESC ? QStringLiteral("ESC")
                                                                    : QString::number(k + 1);
        auto* knopf = new QPushButton(text, this);
        knopf->setObjectName(QStringLiteral("cmdNum_%1").arg(k));
        knopf->setFocusPolicy(Qt::NoFocus);  // the current cell keeps the focus
        knopf->setFont(dialogSchrift(9.75));
        knopf->setFlat(true);
        hintergrund(knopf, Fensterfarben::TastenfeldKnopf);
        farbeSetzen(knopf, QPalette::Button, Fensterfarben::TastenfeldKnopf);
        knopf->setAccessibleName(text);
        connect(knopf, &QPushButton::clicked, this, [this, name] { emit geklickt(name); });
        m_cmdNum[k] = knopf;
    }
    hide();
}

void Tastenfeld::Anordnen(int p, int q) {
    resize(TastenfeldBreite / p, TastenfeldHoehe / q);
    for (int k = 0; k < 11; ++k) {
        const Rechteck r = InPixeln(TastenfeldKnopf(k), p, q);
        m_cmdNum[k]->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
}
