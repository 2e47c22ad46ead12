// The note box: a multi-line editor that refuses characters the note files cannot store
// (they are Windows-1252), with the system beep, so a later freeze never changes a note.
#pragma once

#include <QPlainTextEdit>

class Notizeditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Notizeditor(QWidget* parent = nullptr);
    // The text with CR LF line breaks, as the board keeps notes.
    QString notizText() const;
    void setzeNotizText(const QString& text);

signals:
    void abgewiesen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* quelle) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
};
