// The solver: tasks with one solution, none and several, the hardest known ones, and the same
// answer as a plain search over the rules on many random tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "BrettFixture.h"
#include "board/Beispielaufgabe.h"
#include "board/Loeser.h"

namespace {
// A full grid that keeps the rules and agrees with every given digit of the task.
::testing::AssertionResult LoestAufgabe(const QString& loesung, const QString& aufgabe) {
    if (loesung.size() != AnzahlZellen) return ::testing::AssertionFailure() << "Länge " << loesung.size();
    Gitter g;
    for (int i = 0; i < AnzahlZellen; ++i) {
        if (!Gitter::IstGefuellt(loesung.mid(i, 1))) return ::testing::AssertionFailure() << "Zelle " << i;
        g.SetzeText(i, loesung.mid(i, 1));
        const QChar v = i < aufgabe.size() ? aufgabe[i] : QLatin1Char('0');
        if (v >= QLatin1Char('1') && v <= QLatin1Char('9') && v != loesung[i])
            return ::testing::AssertionFailure() << "weicht in Zelle " << i << " von der Aufgabe ab";
    }
    for (int i = 0; i < AnzahlZellen; ++i)
        if (g.Konflikt(i)) return ::testing::AssertionFailure() << "Konflikt in Zelle " << i;
    return ::testing::AssertionSuccess();
}

// The plain search: the free cell with the fewest digits its neighbours leave, each digit tried
// in turn, nothing inferred. Counts up to two.
int SchlichtZaehlen(std::array<int, 81>& z) {
    int beste = -1, wenigste = 10;
    unsigned besteFrei = 0;
    for (int i = 0; i < 81; ++i) {
        if (z[i]) continue;
        unsigned frei = 0x3FE;
        for (int j = 0; j < 81; ++j) {
            const auto a = Gitter::Einheiten(i), b = Gitter::Einheiten(j);
            if (z[j] && (a[0] == b[0] || a[1] == b[1] || a[2] == b[2])) frei &= ~(1u << z[j]);
        }
        const int n = std::popcount(frei);
        if (n < wenigste) wenigste = n, beste = i, besteFrei = frei;
    }
    if (beste < 0) return 1;
    int anzahl = 0;
    for (int d = 1; d <= 9 && anzahl < 2; ++d) {
        if (!(besteFrei & (1u << d))) continue;
        z[beste] = d;
        anzahl += SchlichtZaehlen(z);
        z[beste] = 0;
    }
    return std::min(anzahl, 2);
}

}  // namespace

TEST(Loeser, AnzahlDerLoesungenJeNachAufgabe) {
    const QString geloest = QString::fromLatin1(Geloest);
    QString eineFehlt = geloest;
    eineFehlt[40] = QLatin1Char('0');
    // 6 7 in row 1 and 7 6 in row 4, columns 4 and 5, two blocks: the two digits may swap.
    QString rechteck = geloest;
    for (int i : {3, 4, 30, 31}) rechteck[i] = QLatin1Char('0');

    QString zweiFuenfen = QString(81, QLatin1Char('0'));
    zweiFuenfen[0] = zweiFuenfen[8] = QLatin1Char('5');
    QString blockDiagonal = QString(81, QLatin1Char('0'));
    blockDiagonal[0] = blockDiagonal[10] = QLatin1Char('7');  // same block, other row and column
    QString keinKandidat = QString(81, QLatin1Char('0'));
    for (int c = 1; c < 9; ++c) keinKandidat[c] = QChar(u'0' + c);  // row 1 holds 1..8 ...
    keinKandidat[36] = QLatin1Char('9');                            // ... and column 1 the 9
    QString beispielFalsch = QString::fromLatin1(BeispielAufgabe);
    const LoeserErgebnis beispiel = Loeser::Loesen(beispielFalsch);
    ASSERT_EQ(beispiel.Anzahl, 1);
    // A digit that keeps the rules but not the one solution: nothing solves it any more.
    for (int d = 1; d <= 9; ++d) {
        QString probe = beispielFalsch;
        probe[0] = QChar(u'0' + d);
        if (d != beispiel.Ziffern[0].unicode() - u'0' && Loeser::Loesen(probe).Anzahl == 0) {
            beispielFalsch = probe;
            break;
        }
    }
    ASSERT_NE(beispielFalsch[0], QLatin1Char('0'));

    struct Fall {
        const char* name;
        QString aufgabe;
        int anzahl;
    } faelle[] = {
        {"Beispiel", QString::fromLatin1(BeispielAufgabe), 1},
        {"volles Brett", geloest, 1},
        {"eine Zelle frei", eineFehlt, 1},
        {"Rechteck zweier Ziffern frei", rechteck, 2},
        {"leer", QString(81, QLatin1Char('0')), 2},
        {"leerer Text", QString(), 2},
        {"zwei Fünfen in einer Zeile", zweiFuenfen, 0},
        {"zwei Siebenen in einem Block", blockDiagonal, 0},
        {"eine Zelle ohne Kandidat", keinKandidat, 0},
        {"regelgerecht, aber falsch", beispielFalsch, 0},
        {"17 Vorgaben",
         QStringLiteral("000000010400000000020000000000050407008000300001090000300400200050100000000806000"), 1},
        {"schwerste bekannte (Inkala)",
         QStringLiteral("800000000003600000070090200050007000000045700000100030001000068008500010090000400"), 1},
        {"viele Lösungen, lange Irrwege",
         QStringLiteral(".....6....59.....82....8....45........3........6..3.54...325..6.................."), 2},
        {"nur die letzte Zeile",
         QStringLiteral("000000000000000000000000000000000000000000000000000000000000000000000000123456789"), 2},
    };
    for (const Fall& f : faelle) {
        const LoeserErgebnis e = Loeser::Loesen(f.aufgabe);
        EXPECT_EQ(e.Anzahl, f.anzahl) << f.name;
        if (f.anzahl == 0) {
            EXPECT_TRUE(e.Ziffern.isEmpty()) << f.name;
        } else {
            EXPECT_TRUE(LoestAufgabe(e.Ziffern, f.aufgabe)) << f.name;
        }
    }
    EXPECT_EQ(Loeser::Loesen(geloest).Ziffern, geloest);
}

// The same count as the plain search on random tasks: solved grids with holes, and random digits
// thrown in, which mostly leave none.
TEST(Loeser, ZaehltWieDieSchlichteSuche) {
    std::mt19937 zufall(21);
    const QString geloest = QString::fromLatin1(Geloest);
    std::array<int, 3> gesehen{};
    for (int runde = 0; runde < 300; ++runde) {
        std::array<int, 81> z{};
        for (int i = 0; i < 81; ++i) z[i] = geloest[i].unicode() - u'0';
        const int loecher = 30 + int(zufall() % 30);
        for (int n = 0; n < loecher; ++n) z[zufall() % 81] = 0;
        if (runde % 3 == 0) z[zufall() % 81] = 1 + int(zufall() % 9);
        Loeser::Aufgabe a{};
        QString text(81, QLatin1Char('.'));
        for (int i = 0; i < 81; ++i) {
            a[i] = std::uint8_t(z[i]);
            if (z[i]) text[i] = QChar(u'0' + z[i]);
        }
        std::array<int, 81> kopie = z;
        bool regelgerecht = true;
        for (int i = 0; i < 81; ++i)
            for (int j = 0; j < i; ++j) {
                const auto e = Gitter::Einheiten(i), f = Gitter::Einheiten(j);
                if (z[i] && z[i] == z[j] && (e[0] == f[0] || e[1] == f[1] || e[2] == f[2])) regelgerecht = false;
            }
        const int erwartet = regelgerecht ? SchlichtZaehlen(kopie) : 0;
        Loeser::Aufgabe loesung{};
        EXPECT_EQ(Loeser::Zaehlen(a, loesung), erwartet) << text.toStdString();
        const LoeserErgebnis e = Loeser::Loesen(text);
        EXPECT_EQ(e.Anzahl, erwartet) << text.toStdString();
        if (erwartet) {
            EXPECT_TRUE(LoestAufgabe(e.Ziffern, text)) << text.toStdString();
        }
        ++gesehen[erwartet];
    }
    // The random tasks reach every answer.
    for (int n : gesehen) EXPECT_GT(n, 0);
}

// The task of a grid is its fixed digits, not what the user entered.
TEST_F(BrettTest, LoesungDerAufgabeAufDemBrett) {
    starten();
    brett.ZelleSchreiben(0, QStringLiteral("9"));  // an entry that breaks the one solution
    const LoeserErgebnis e = Loeser::Loesen(brett.gitter());
    EXPECT_EQ(e.Anzahl, 1);
    EXPECT_TRUE(LoestAufgabe(e.Ziffern, QString::fromLatin1(BeispielAufgabe)));
    EXPECT_EQ(Loeser::Loesen(brett.gitter().Aufgabe()).Ziffern, e.Ziffern);

    // Values outside 1..9 are free cells.
    Loeser::Aufgabe a{};
    for (int i = 0; i < 81; ++i) a[i] = std::uint8_t(BeispielAufgabe[i] - '0');
    a[0] = 10;
    a[5] = 200;
    EXPECT_EQ(Loeser::Loesen(a).Ziffern, e.Ziffern);
}
