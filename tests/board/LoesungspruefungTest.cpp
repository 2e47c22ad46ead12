// The solution check: which tasks it can judge, wrong and right digits, and verdicts that stay
// current through typing, the keypad, the list, undo and the task commands.
#include "BrettFixture.h"
#include "board/Beispielaufgabe.h"
#include "board/Loeser.h"

namespace {
// The example task's one solution.
const QString BeispielLoesung =
    QStringLiteral("249683571756241839831957642368724915597168324412395786125876493974532168683419257");

// A digit for cell i that is not the solution's.
QString Falsche(const QString& loesung, int i) { return QString(QChar(loesung[i] == QLatin1Char('1') ? u'2' : u'1')); }
}  // namespace

class LoesungspruefungTest : public BrettTest {
protected:
    void SetUp() override { starten(); }

    // The cells the board judges wrong, and those it paints red.
    QList<int> falsche() const {
        QList<int> z;
        for (int i = 0; i < AnzahlZellen; ++i)
            if (brett.ansicht(i).urteil == Urteil::Falsch) z << i;
        return z;
    }
    QList<int> rote() const {
        QList<int> z;
        for (int i = 0; i < AnzahlZellen; ++i)
            if (urteil(i) != Urteil::Keins) z << i;
        return z;
    }
    // Fixes these 81 characters as the task ("0" free).
    void festlegen(const char* ziffern) {
        fuellen(ziffern);
        brett.Festlegen();
    }
};

TEST(Loesungspruefung, BeispielHatDieErwarteteLoesung) {
    EXPECT_EQ(Loeser::Loesen(QString::fromLatin1(BeispielAufgabe)).Ziffern, BeispielLoesung);
}

// What choosing the mode does, task by task: judge, or say why not and fall back.
TEST_F(LoesungspruefungTest, ModusJeNachAufgabe) {
    QByteArray keineLoesung(81, '0');  // row 1 holds 1..8, column 1 the 9: cell 1/1 takes nothing
    for (int c = 1; c < 9; ++c) keineLoesung[c] = char('0' + c);
    keineLoesung[36] = '9';
    QByteArray mehrere(81, '0');
    for (int c = 0; c < 9; ++c) mehrere[72 + c] = char('1' + c);
    struct Fall {
        const char* name;
        QByteArray aufgabe;  // empty: the example task; "-": nothing fixed
        bool geladen;        // a fitting solution loaded first
        Pruefmodus modus;
        QString meldung;  // first line of the message, empty: none
    } faelle[] = {
        {"eine Lösung", {}, false, Pruefmodus::Loesung, {}},
        {"keine Aufgabe", "-", false, Pruefmodus::Keine, "... geht nur mit einer festgelegten Aufgabe."},
        {"keine Lösung", keineLoesung, false, Pruefmodus::Keine, "... findet für diese Aufgabe keine Lösung."},
        {"mehrere Lösungen", mehrere, false, Pruefmodus::Keine, "... findet für diese Aufgabe mehrere Lösungen."},
        {"mehrere, Lösung geladen", mehrere, true, Pruefmodus::Loesung, {}},
        {"keine Aufgabe, Lösung geladen", "-", true, Pruefmodus::Loesung, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        brett.BeispielLaden();
        praesenter.optPruefungKlick(1);
        if (f.aufgabe == "-") {
            brett.NeueAufgabe();
        } else if (!f.aufgabe.isEmpty()) {
            brett.NeueAufgabe();
            festlegen(f.aufgabe.constData());
        }
        meldungen.gezeigt.clear();
        if (f.geladen) {
            // A full grid whose last row is 1..9: the solved grid with its digits renamed.
            QString loesung = QString::fromLatin1(Geloest);
            const QString letzte = loesung.right(9);
            for (QChar& c : loesung) c = QChar(char16_t(u'1' + letzte.indexOf(c)));
            brett.LoesungUebernehmen(loesung);
            praesenter.optPruefungKlick(1);
        }
        praesenter.optPruefungKlick(2);
        EXPECT_EQ(brett.stand().pruefmodus, f.modus);
        EXPECT_FALSE((brett.stand().pruefmodus == Pruefmodus::Einfach));
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(meldungen.gezeigt.isEmpty());
            continue;
        }
        ASSERT_EQ(meldungen.gezeigt.size(), 1);
        const Meldung& m = meldungen.gezeigt.front();
        EXPECT_EQ(m.text.section(QStringLiteral("\r\n"), 0, 0), f.meldung);
        EXPECT_EQ(m.titel, QStringLiteral("Lösungsprüfung..."));
        EXPECT_EQ(m.symbol, MeldungsSymbol::Ausruf);
        EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::OkHilfe);
        EXPECT_EQ(m.hilfeDatei, brett.startwerte().HilfeDatei);
        EXPECT_EQ(m.hilfeId, HilfeIdPruefmodi);
    }
}

// Entered digits are judged at once when the mode is chosen, and every digit typed after.
TEST_F(LoesungspruefungTest, FalscheZiffernRotRichtigeNormal) {
    brett.ZelleSchreiben(0, Falsche(BeispielLoesung, 0));
    brett.ZelleSchreiben(3 * 9, QString(BeispielLoesung[27]));  // empty in the task, right
    praesenter.optPruefungKlick(2);
    EXPECT_EQ(falsche(), (QList<int>{0}));
    EXPECT_EQ(rote(), (QList<int>{0}));

    brett.ZelleSchreiben(8, Falsche(BeispielLoesung, 8));  // keeps the rules, not the solution
    EXPECT_EQ(praesenter.anzeige().lblHinweis(), QStringLiteral("Falsch in Zeile 1 Spalte 9"));
    EXPECT_EQ(falsche(), (QList<int>{0, 8}));
    brett.ZelleSchreiben(8, QString(BeispielLoesung[8]));
    EXPECT_EQ(praesenter.anzeige().lblHinweis(), QString());
    EXPECT_EQ(urteil(8), Urteil::Keins);
    brett.ZelleSchreiben(0, QString());
    EXPECT_EQ(falsche(), QList<int>());
    EXPECT_EQ(rote(), QList<int>());

    // The simple check keeps its own conflicts only; no check keeps none.
    brett.ZelleSchreiben(0, Falsche(BeispielLoesung, 0));
    praesenter.optPruefungKlick(1);
    EXPECT_EQ(falsche(), QList<int>());
    praesenter.optPruefungKlick(2);
    EXPECT_EQ(falsche(), (QList<int>{0}));
    praesenter.optPruefungKlick(0);
    EXPECT_EQ(rote(), QList<int>());
}

// Every road that changes a cell keeps the verdicts current.
TEST_F(LoesungspruefungTest, UrteileBleibenBeiJedemWegAktuell) {
    praesenter.optPruefungKlick(2);
    // keypad
    brett.FokusSetzen(2 * 9 + 2);
    const int falsch = Falsche(BeispielLoesung, 20)[0].unicode() - u'1';
    praesenter.cmdNumKlick(Praesenter::Tastenknopf(falsch));
    EXPECT_EQ(falsche(), (QList<int>{20}));
    // undo
    praesenter.menBearbZurueckKlick();
    EXPECT_EQ(falsche(), QList<int>());
    // a double-click in the list enters a single candidate, and it is judged like any digit
    for (int zeile = 0; zeile < praesenter.anzeige().lstMoegliche().size(); ++zeile) {
        const int n = praesenter.anzeige().MoeglicheFeld(zeile);
        if (brett.gitter().Kandidaten(n).Anzahl != 1) continue;
        praesenter.lstMoeglicheDoppelKlick(zeile);
        ASSERT_TRUE(brett.gitter().Gefuellt(n));
        EXPECT_EQ(brett.ansicht(n).urteil == Urteil::Falsch, praesenter.zelle(n).Text != QString(BeispielLoesung[n]));
        break;
    }
    // "Eigene Eingaben löschen" takes every wrong digit away
    brett.ZelleSchreiben(0, Falsche(BeispielLoesung, 0));
    brett.EigeneEingabenLoeschen();
    EXPECT_EQ(falsche(), QList<int>());
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Loesung);

    // another task: judged against its solution at once
    brett.ZelleSchreiben(0, Falsche(BeispielLoesung, 0));
    brett.BeispielLaden();
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Loesung);
    EXPECT_EQ(falsche(), QList<int>());
    EXPECT_TRUE(meldungen.gezeigt.isEmpty());

    // a wrong digit fixed into the task: no solution any more, the mode says so and falls back
    brett.ZelleSchreiben(0, Falsche(BeispielLoesung, 0));
    ASSERT_EQ(falsche(), (QList<int>{0}));
    brett.Festlegen();
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Keine);
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_EQ(rote(), QList<int>());

    // "Neue Aufgabe" leaves no task to judge
    brett.BeispielLaden();
    praesenter.optPruefungKlick(2);
    meldungen.gezeigt.clear();
    brett.NeueAufgabe();
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Keine);
    EXPECT_EQ(meldungen.gezeigt.size(), 1);
}

// A loaded solution is the reference until the task changes.
TEST_F(LoesungspruefungTest, GeladeneLoesungGiltBisZurNaechstenAufgabe) {
    brett.NeueAufgabe();
    brett.ZelleSchreiben(0, QStringLiteral("5"));
    brett.ZelleSchreiben(1, QStringLiteral("4"));
    brett.LoesungUebernehmen(QString::fromLatin1(Geloest));  // 5 3 4 ... in row 1
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Loesung);
    EXPECT_EQ(falsche(), (QList<int>{1}));
    EXPECT_TRUE(brett.loesungspruefung().Geladen());

    // the grid rebuilt for a new font writes the same task again: the loaded solution stays
    brett.AufgabeNeuEintragen();
    EXPECT_TRUE(brett.loesungspruefung().Geladen());
    EXPECT_EQ(falsche(), QList<int>());  // the entries went with the rebuilt grid
    brett.ZelleSchreiben(0, QStringLiteral("5"));
    brett.ZelleSchreiben(1, QStringLiteral("4"));
    EXPECT_EQ(falsche(), (QList<int>{1}));

    // fixing the board makes another task, with several solutions: the check ends
    brett.Festlegen();
    EXPECT_FALSE(brett.loesungspruefung().Geladen());
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Keine);
    ASSERT_EQ(meldungen.gezeigt.size(), 1);
    EXPECT_TRUE(meldungen.gezeigt.front().text.contains(QStringLiteral("mehrere Lösungen")));

    brett.LoesungUebernehmen(QString::fromLatin1(Geloest));
    brett.AllesLoeschen();
    EXPECT_FALSE(brett.loesungspruefung().Geladen());
    EXPECT_EQ(brett.stand().pruefmodus, Pruefmodus::Keine);
}
