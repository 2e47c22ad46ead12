// The file commands on a started board with its data folder in a temporary folder.
#pragma once
#include "files/Dateibefehle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <csignal>
#include <string>

#include "Bytes.h"
#include "basis/Zeilenende.h"
#include "board/BrettFixture.h"
#include "fakes/Schreibgrenze.h"
#include "files/Startpfade.h"
inline const QByteArray Beispiel = "049680070000200000830050000300700900500060004002005006000070093000002000080019250";
inline const QByteArray BeispielDatei = "Quintavel\r\n" + Beispiel + "\r\n";

inline std::string S(const QString& text) { return text.toStdString(); }

// "1" for every given digit of a task text, "0" elsewhere.
inline QByteArray FlagsVon(const QByteArray& ziffern) {
    QByteArray f = ziffern;
    for (char& c : f) c = c == '0' ? '0' : '1';
    return f;
}

// A temporary folder that lives longer than the board built in it.
struct TemporaererOrdner {
    QTemporaryDir tmp;
};

// The board started as the window starts it, its data folder "Sudoku" in a temporary folder
// (inside a documents folder of the given name, if one is given), the clock at 14:05:09 on
// 28 August 2008.
class DateibefehleTest : protected TemporaererOrdner, public BrettTest {
protected:
    explicit DateibefehleTest(const QString& dokumente = QString())
        : BrettTest(StartwerteBerechnen(QStringLiteral("/opt/quintavel"), datenOrdner(tmp, dokumente))),
          daten(brett.startwerte().DatenPfad) {
        befehle.uhr = [] { return QDateTime(QDate(2008, 8, 28), QTime(14, 5, 9)); };
        starten();
    }

    const QString daten;
    FakeDialoge dialoge;
    Dateibefehle befehle{brett, brett.startwerte(), &meldungen, &dialoge, &praesenter};

    QString Pfad(const QString& name) const { return daten + QLatin1Char('/') + name; }

    std::string Titel() const { return S(brett.stand().titel); }
    std::string Status() const { return S(praesenter.anzeige().lblMeldung()); }
    static std::string Gespeichert(const QString& name, const QString& ordner) {
        return S(QStringLiteral("Sudoku wurde als ") + CRLF + name + CRLF + QStringLiteral("im Verzeichnis ") + CRLF +
                 ordner + CRLF + QStringLiteral("gespeichert"));
    }
    static std::string Geladen(const QString& name, const QString& ordner) {
        return S(QStringLiteral("Sudoku ") + CRLF + name + CRLF + QStringLiteral("wurde aus Verzeichnis ") + CRLF +
                 ordner + CRLF + QStringLiteral("geladen"));
    }

    // Everything a refused or failed command must leave as it was (the caption aside).
    std::string Abbild() const {
        QString a = brett.gitter().ZiffernText() + QLatin1Char('|') + brett.gitter().GesperrtText() + QLatin1Char('|') +
                    brett.gitter().Stand().Vorgabe + QLatin1Char('|');
        for (int i = 0; i < 81; ++i) {
            a += QString::number(brett.gitter().Aufgabe()[ZeileVon(i)][SpalteVon(i)]);
            a += QString::number(praesenter.zelle(i).BackColor, 16) + QLatin1Char(',');
            a += brett.notizen().notiz(i).Text +
                 (brett.notizen().notiz(i).Locked ? QStringLiteral("#") : QStringLiteral("_"));
        }
        a += QStringLiteral("|Züge %1:").arg(brett.zuege().Anzahl());
        for (int k = 0; k < brett.zuege().Groesse(); ++k)
            a += QStringLiteral("%1=%2 ").arg(brett.zuege().Zug(k).Feld).arg(brett.zuege().Zug(k).Alt);
        a += brett.zuege().LetzterStand() + QStringLiteral("|Datei ") + brett.stand().AufgabeDatei +
             QStringLiteral("|Status ") + praesenter.anzeige().lblMeldung() + QStringLiteral("|Lösung ") +
             QString::number(praesenter.anzeige().Menue().menDateiLoesungSpeichern);
        return S(a);
    }

    static QString datenOrdner(const QTemporaryDir& tmp, const QString& dokumente) {
        const QString ordner = dokumente.isEmpty() ? tmp.filePath(QStringLiteral("Sudoku"))
                                                   : tmp.filePath(dokumente + QStringLiteral("/Sudoku"));
        QDir().mkpath(ordner);
        return ordner;
    }

    void ErwarteFehlerKasten(const QString& datei) {
        ASSERT_EQ(meldungen.gezeigt.size(), 1);
        const Meldung& m = meldungen.gezeigt.front();
        EXPECT_EQ(m.titel, "Fehler!");
        EXPECT_EQ(m.symbol, MeldungsSymbol::Stop);
        EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::Ok);
        EXPECT_TRUE(m.text.contains(datei)) << S(m.text);
    }
};
