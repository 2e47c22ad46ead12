#include "window/Notizeditor.h"

#include <QKeyEvent>
#include <QMimeData>

#include "files/Textdatei.h"

Notizeditor::Notizeditor(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("txtHilfe"));
    setLineWrapMode(QPlainTextEdit::NoWrap);  // both scroll bars, as a plain multi-line box
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString Notizeditor::notizText() const {
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void Notizeditor::setzeNotizText(const QString& text) {
    QString anzeige = text;
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (anzeige != toPlainText()) setPlainText(anzeige);
}

void Notizeditor::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    if (!text.isEmpty() && text[0].isPrint() && !Textdatei::InWindows1252Darstellbar(text)) {
        emit abgewiesen();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void Notizeditor::insertFromMimeData(const QMimeData* quelle) {
    if (quelle && quelle->hasText() && !Textdatei::InWindows1252Darstellbar(quelle->text())) {
        emit abgewiesen();
        return;
    }
    QPlainTextEdit::insertFromMimeData(quelle);
}

void Notizeditor::inputMethodEvent(QInputMethodEvent* e) {
    if (!Textdatei::InWindows1252Darstellbar(e->commitString())) {
        emit abgewiesen();
        e->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(e);
}
