#include "window/Ansager.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "window/Vorlesen.h"

namespace {
constexpr const char* Rolle = "ansagerNotification";

QAccessibleInterface* ansagerFabrik(const QString&, QObject* o) {
    if (!o || !o->isWidgetType() || !o->property(Rolle).toBool()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Notification);
}

}  // namespace

Ansager::Ansager(QWidget* fenster, QWidget* eltern) : QObject(eltern), m_fenster(fenster) {
    static const bool installiert = [] {
        QAccessible::installFactory(ansagerFabrik);
        return true;
    }();
    (void)installiert;
    setObjectName(QStringLiteral("ansager"));
    m_feld = new QWidget(eltern);
    m_feld->setObjectName(QStringLiteral("ansage"));
    m_feld->setProperty(Rolle, true);
    // Draws nothing, takes no click and no focus: the sighted user never meets it.
    m_feld->setFocusPolicy(Qt::NoFocus);
    m_feld->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_feld->setGeometry(0, 0, 1, 1);
    m_feld->hide();

    // The window gets the user back: a box closed, a menu closed, the window activated again.
    connect(qApp, &QApplication::focusChanged, this, &Ansager::spaeterVersuchen);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Ansager::spaeterVersuchen);
}

void Ansager::Ansagen(const QString& text) {
    if (text.isEmpty()) return;
    m_wartend << text;
    spaeterVersuchen();
}

bool Ansager::kannSprechen() const {
    if (!m_fenster->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    return QApplication::activeWindow() == m_fenster->window();
}

void Ansager::spaeterVersuchen() {
    // After the turn of the event loop that closes a box, so the focus has settled first.
    if (m_wartend.isEmpty() || m_geplant) return;
    m_geplant = true;
    QMetaObject::invokeMethod(this, &Ansager::sprechen, Qt::QueuedConnection);
}

void Ansager::sprechen() {
    m_geplant = false;
    if (m_wartend.isEmpty() || !kannSprechen()) return;
    const QString text = Vorlesetexte::Saetze(m_wartend);
    m_wartend.clear();
    // Shown anew, so the reader meets a notification appearing with this text.
    m_feld->hide();
    m_feld->setAccessibleName(text);
    m_feld->show();
    emit angesagt(text);
}
