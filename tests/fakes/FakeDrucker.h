// A recording printer: every print goes into a PDF file of the test's choosing, with the option
// of the user's own digits as scripted; the booklet's questions are answered as scripted.
#pragma once

#include <QPdfWriter>
#include <QString>

#include "dienste/Druckdienst.h"

struct FakeDrucker : Druckdienst {
    QString datei;                 // where the pages go; empty: cancelled
    Druckoptionen optionen;        // what the dialog's own page answers
    std::optional<Heftwahl> wahl;  // the booklet asked for; nothing: cancelled
    QStringList titel;             // every print's document name, in order
    QList<bool> eigeneAngeboten;   // whether each print offered the own digits option
    QStringList stufen;            // the levels the booklet dialog offered last

    bool Drucken(const QString& t, bool eigeneZiffern, const Seiten& seiten) override {
        titel << t;
        eigeneAngeboten << eigeneZiffern;
        if (datei.isEmpty()) return false;
        QPdfWriter pdf(datei);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        return seiten(pdf, optionen);
    }
    std::optional<Heftwahl> HeftWaehlen(const QStringList& s, const Heftwahl&) override {
        stufen = s;
        return wahl;
    }
};
