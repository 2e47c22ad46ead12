#include "board/Notizen.h"

#include "basis/Zeilenende.h"
#include "board/Gitter.h"

namespace {
QString kopf(int n) { return ZellenOrt(n); }
}  // namespace

bool Notizen::SetzeText(int n, const QString& text) {
    if (m_notizen[n].Text == text) return false;
    m_notizen[n].Text = text;
    return true;
}

bool Notizen::SetzeGesperrt(int n, bool gesperrt) {
    if (m_notizen[n].Locked == gesperrt) return false;
    m_notizen[n].Locked = gesperrt;
    return true;
}

bool Notizen::SetzeTip(int n, const QString& text) {
    if (m_tips[n] == text) return false;
    m_tips[n] = text;
    return true;
}

bool Notizen::SetzeEditorFeld(int n) {
    if (m_editorFeld == n) return false;
    m_editorFeld = n;
    return true;
}

QString Notizen::StandardNotiz(int n) {
    return kopf(n) + CRLF + QStringLiteral("Möglich: ?") + CRLF + QStringLiteral("Nicht möglich: ?");
}

QString Notizen::AufgabenNotiz(int n, int ziffer) {
    return kopf(n) + QStringLiteral(" (laut Aufgabe fixiert!)") + CRLF + QStringLiteral("Möglich: nur ") +
           QString::number(ziffer) + CRLF + QStringLiteral("Nicht möglich: alle anderen");
}

QString Notizen::AutomatischeNotiz(int n, const Gitter& gitter, unsigned gestrichen) {
    QString moeglich, nicht;
    if (gitter.Gefuellt(n)) {
        moeglich = QString::number(gitter.Wert(n)) + QStringLiteral(" (eingesetzt)");
        nicht = QStringLiteral("alle anderen");
    } else {
        const unsigned da = gitter.ZiffernUm(n) | gestrichen;
        for (int d = 1; d <= 9; ++d) ((da & (1u << d)) ? nicht : moeglich) += QString::number(d);
    }
    return kopf(n) + CRLF + QStringLiteral("Möglich: ") + moeglich + CRLF + QStringLiteral("Nicht möglich: ") + nicht;
}
