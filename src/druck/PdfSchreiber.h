// A PDF written whole or not at all: the pages are painted into memory, then put in place
// through QSaveFile, so a failure leaves no half-written file and an older file of that name as
// it was. The output is opened first, so an unwritable name fails before any work is done.
//
//   PdfSchreiber pdf(pfad);
//   if (QString f = pdf.Oeffnen(); !f.isEmpty()) ...;
//   blatt.Drucken(pdf.geraet());
//   if (QString f = pdf.Abschliessen(); !f.isEmpty()) ...;
#pragma once

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <memory>

class PdfSchreiber {
public:
    explicit PdfSchreiber(const QString& pfad, const QPageSize& papier = QPageSize(QPageSize::A4),
                          const QString& titel = {});

    // Makes the temporary file beside the output. The German reason when that fails, else empty.
    QString Oeffnen();
    // The device to paint the pages on, once Oeffnen succeeded.
    QPdfWriter& geraet() { return *m_pdf; }
    // Puts the painted document in place (the painter must have ended). The German reason when
    // that fails, else empty; on failure nothing of the new document is left.
    QString Abschliessen();

private:
    QString m_pfad;
    QSaveFile m_datei;
    QBuffer m_puffer;
    std::unique_ptr<QPdfWriter> m_pdf;
};
