// Cell notes: their texts, the note editor, and their registration as the cells' tips.
#include "board/Brett.h"

#include "dienste/Tipdienst.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");

QString kopf(int n) {
    return QStringLiteral("Zeile ") + QString::number(ZeileVon(n)) + QStringLiteral(" Spalte ") +
           QString::number(SpalteVon(n));
}
}  // namespace

QString Brett::StandardNotiz(int n) {
    return kopf(n) + CRLF + QStringLiteral("Möglich: ?") + CRLF + QStringLiteral("Nicht möglich: ?");
}

QString Brett::AufgabenNotiz(int n, int ziffer) {
    return kopf(n) + QStringLiteral(" (laut Aufgabe fixiert!)") + CRLF + QStringLiteral("Möglich: nur ") +
           QString::number(ziffer) + CRLF + QStringLiteral("Nicht möglich: alle anderen");
}

void Brett::setzeNotizText(int n, const QString& text) {
    if (m_notizen[n].Text == text) return;
    m_notizen[n].Text = text;
    emit notizGeaendert(n);
}

void Brett::NotizBearbeitet(int n, const QString& text) {
    if (n < 0 || n > 80 || m_notizen[n].Locked) return;
    setzeNotizText(n, text);
}

void Brett::NotizenGrundstellung() {
    for (int n = 0; n < 81; ++n) setzeNotizText(n, StandardNotiz(n));
    if (m_notizEditorFeld != -1) {
        m_notizEditorFeld = -1;
        emit notizEditorGeaendert();
    }
}

void Brett::NotizenStartwert(int n) {
    if (m_dienste.tip) {
        m_dienste.tip->SetToolTipTitle(QStringLiteral("Meine Notizen:"), 1);
        m_dienste.tip->AddControl(n, m_notizen[n].Text, false);
    }
    FokusSetzen(n);
}

void Brett::NotizLoeschen(int n) {
    if (m_dienste.tip) {
        m_dienste.tip->SetToolTipTitle(QString(), 0);
        m_dienste.tip->AddControl(n, QString(), false);
    }
}

void Brett::NotizAutomatisch(int n) {
    QString moeglich, nicht;
    if (Gefuellt(n)) {
        moeglich = QString::number(Wert(n)) + QStringLiteral(" (eingesetzt)");
        nicht = QStringLiteral("alle anderen");
    } else {
        std::array<bool, 10> da{};
        const int r = ZeileVon(n), c = SpalteVon(n);
        for (int j = 1; j <= 9; ++j) {
            da[Wert(FeldNr(r, j))] = true;
            da[Wert(FeldNr(j, c))] = true;
        }
        for (int zz = BlockStart(r); zz < BlockStart(r) + 3; ++zz)
            for (int ss = BlockStart(c); ss < BlockStart(c) + 3; ++ss) da[Wert(FeldNr(zz, ss))] = true;
        for (int d = 1; d <= 9; ++d) (da[d] ? nicht : moeglich) += QString::number(d);
    }
    if (!m_zellen[n].Locked)
        setzeNotizText(n, kopf(n) + CRLF + QStringLiteral("Möglich: ") + moeglich + CRLF +
                              QStringLiteral("Nicht möglich: ") + nicht);
    if (m_dienste.tip) {
        m_dienste.tip->AddControl(n, m_notizen[n].Text, false);
        m_dienste.tip->SetToolTipTitle(QStringLiteral("Meine Notizen:"), 1);
    }
}

void Brett::NotizWiederherstellen(int n, const QString& text) {
    setzeNotizText(n, text);
    if (m_dienste.tip) m_dienste.tip->AddControl(n, text, false);
}

void Brett::menSichtbarkeitNotizenKlick() {
    m_notizEditorFeld = m_aktuellesFeld;
    emit notizEditorGeaendert();
}

void Brett::menSichtbarkeitNotizenAutomatischKlick() {
    NotizAutomatisch(m_aktuellesFeld);
}

void Brett::menSichtbarkeitAlleNotizenAutomatischKlick() {
    for (int n = 0; n < 81; ++n) NotizAutomatisch(n);
}

void Brett::menSichtbarkeitNotizLoeschenKlick() {
    NotizLoeschen(m_aktuellesFeld);
}

void Brett::menSichtbarkeitNotizenLoeschenKlick() {
    for (int n = 0; n < 81; ++n) {
        NotizLoeschen(n);
        FokusSetzen(n);
    }
}

void Brett::cmdIstOkKlick() {
    m_notizEditorFeld = -1;
    emit notizEditorGeaendert();
    if (m_dienste.tip) {
        m_dienste.tip->AddControl(m_aktuellesFeld, m_notizen[m_aktuellesFeld].Text, false);
        m_dienste.tip->SetToolTipTitle(QStringLiteral("Meine Notizen"), 1);
    }
}
