// The note box: a multi-line editor that refuses what the note files cannot store. Characters that
// Windows-1252 lacks are refused with the system beep (notes stay in the code page the files
// always had); text that would make the note longer than Formate::LaengsteNotiz is refused with a
// message, so the editor never holds a note that a freeze could not write or a thaw not read.
// Tab moves the focus on (window/Notizbedienung keeps it with the editor's button); Ctrl+Tab writes a tab.
#pragma once

#include <QPlainTextEdit>

class Notizeditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Notizeditor(QWidget* parent = nullptr);
    // The text with CR LF line breaks, as the board keeps notes.
    QString notizText() const;
    void setzeNotizText(const QString& text);

    // The message for text that would make the note too long.
    static QString ZuLangText();

signals:
    void abgewiesen();
    void zuLang();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* quelle) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    // True when the text, put in place of the selection, keeps the note within its limit.
    bool passt(const QString& einfuegen) const;
};
