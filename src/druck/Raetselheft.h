// A booklet of tasks: 1, 2, 4 or 6 on a page, each with its number and level, and after them the
// solutions, small, 20 on a page. Every page carries a head line with the booklet's title, the
// date and the page number. The layout comes from the page's paint rectangle (A4, Letter, ...).
#pragma once

#include <QDate>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QVector>

#include "druck/Druckdaten.h"

class Raetselheft {
public:
    static constexpr int LoesungenJeSeite = 20;

    // 1, 2, 4 and 6 tasks fit a page.
    static bool JeSeiteErlaubt(int jeSeite);
    // Where the places of a page of `spalten` × `zeilen` stand in `flaeche`, row by row.
    static QVector<QRectF> Plaetze(const QRectF& flaeche, int spalten, int zeilen);

    // jeSeite: one of the counts JeSeiteErlaubt takes (another one counts as 4).
    Raetselheft(QVector<Heftaufgabe> aufgaben, int jeSeite, QString titel, QDate datum);

    int Aufgabenseiten() const;
    int Seiten() const;  // the pages of tasks, then those of solutions

    // The page `nr` (from 0) on the page area `seite` (painter coordinates).
    void SeiteZeichnen(QPainter& maler, const QRectF& seite, int nr) const;
    // Every page on a printer or a PDF. False when nothing could be painted.
    bool Drucken(QPagedPaintDevice& geraet) const;

    // Where the grids of page `nr` stand, as SeiteZeichnen draws them.
    QVector<QRectF> GitterFlaechen(const QPainter& maler, const QRectF& seite, int nr) const;

private:
    struct Aufteilung {
        int spalten, zeilen;
    };
    Aufteilung aufteilungDerSeite(int nr) const;
    int ersteAufgabe(int nr) const;
    QRectF inhalt(const QPainter& maler, const QRectF& seite) const;
    qreal beschriftungPunkte(int nr) const;

    QVector<Heftaufgabe> m_aufgaben;
    int m_jeSeite;
    QString m_titel;
    QDate m_datum;
};
