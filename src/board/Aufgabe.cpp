// Task commands: fix the board as the task, write a task into the grid, free and clear it,
// and the built-in example task. The order of writes decides what the pipeline and undo see.
#include "board/Brett.h"

#include "dienste/Tipdienst.h"
#include "basis/Pfade.h"

const char* Brett::BeispielAufgabe() {
    return "049680070"
           "000200000"
           "830050000"
           "300700900"
           "500060004"
           "002005006"
           "000070093"
           "000002000"
           "080019250";
}

void Brett::TitelAnzeigen() {
    SetzeTitel(ProduktName + QStringLiteral(": ") + Pfade::DateinameVon(m_aufgabeDatei));
}

void Brett::AufgabeEintragen() {
    for (int i = 0; i < 81; ++i) {
        const int d = m_aufgabe[ZeileVon(i)][SpalteVon(i)];
        m_stand.Vorgabe[i] = QChar(u'0' + d);
        Zelle& z = m_zellen[i];
        if (d != 0) {
            ZelleSchreiben(i, QString(QChar(u'0' + d)));
            z.WhatsThisHelpID = HilfeIdVorgabe;
            z.Locked = true;
            z.BackColor = Farbe::Hellgrau;
            setzeNotizText(i, AufgabenNotiz(i, d));
            m_notizen[i].Locked = true;
        } else {
            ZelleSchreiben(i, QString());
            z.WhatsThisHelpID = HilfeIdFrei;
            setzeNotizText(i, StandardNotiz(i));
            z.BackColor = Farbe::Weiss;
            m_notizen[i].Locked = false;
            z.Locked = false;
        }
        emit zelleGeaendert(i);
        emit notizGeaendert(i);
        if (m_dienste.tip) m_dienste.tip->AddControl(i, m_notizen[i].Text, false);
    }
    m_geaendert = false;
    m_menue.menBearbFont = !m_geaendert;
    emit menueGeaendert();
    StatistikAnzeigen();
}

void Brett::Festlegen() {
    for (int i = 0; i < 81; ++i) {
        m_aufgabe[ZeileVon(i)][SpalteVon(i)] = Wert(i);
        m_stand.Vorgabe[i] = QChar(u'0' + Wert(i));
    }
    AufgabeEintragen();
    for (int i = 0; i < 81; ++i) NotizenStartwert(i);
}

void Brett::EigeneEingabenLoeschen() {
    for (int i = 0; i < 81; ++i)
        if (!m_zellen[i].Locked) ZelleSchreiben(i, QString());
}

void Brett::AllesFreigeben() {
    for (int i = 0; i < 81; ++i) {
        if (m_zellen[i].Locked) {
            m_zellen[i].Locked = false;
            emit zelleGeaendert(i);
        }
        NotizLoeschen(i);
    }
    FarbenZuordnen();
}

void Brett::AllesLoeschen() {
    m_zuegeMerken = false;
    for (int i = 0; i < 81; ++i) {
        m_aufgabe[ZeileVon(i)][SpalteVon(i)] = 0;
        ZelleSchreiben(i, QString());
        m_zellen[i].Locked = false;
        m_zellen[i].BackColor = Farbe::Weiss;
        emit zelleGeaendert(i);
    }
    for (int i = 0; i < 81; ++i) NotizLoeschen(i);
    m_aufgabeDatei.clear();
    TitelAnzeigen();
    m_zuegeMerken = true;
}

void Brett::NeueAufgabe() {
    StrgKleineZahlenLoeschen(10);
    AllesFreigeben();
    AllesLoeschen();
}

void Brett::FarbenZuordnen() {
    for (int i = 0; i < 81; ++i) setzeBackColor(i, m_zellen[i].Locked ? Farbe::Hellgrau : Farbe::Weiss);
}

void Brett::BeispielLaden() {
    AufgabeAusText(QString::fromLatin1(BeispielAufgabe()));
    m_aufgabeDatei = Pfade::PfadVerbinden(DatenPfad, QStringLiteral("Sudoku_Beispiel") + QStringLiteral(".SUO"));
    AufgabeEintragen();
    SetzeTitel(ProduktName + QLatin1Char(' ') + m_aufgabeDatei);
    for (int d = 1; d <= 9; ++d) KleineZahlenAusblenden(d);
}

void Brett::AufgabeNeuEintragen() {
    AufgabeEintragen();
    for (int d = 1; d <= 9; ++d) KleineZahlenAusblenden(d);
}
