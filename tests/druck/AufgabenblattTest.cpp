// One task as PDF, read back: the givens row by row in their order, the title's pieces, the
// board's own digits only when asked for, and every text inside the printable area of A4 and
// Letter alike.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QTemporaryDir>

#include "PdfLesen.h"
#include "board/Beispielaufgabe.h"
#include "board/Brett.h"
#include "druck/Aufgabenblatt.h"
#include "druck/PdfSchreiber.h"

namespace {

const QString Beispiel = QString::fromLatin1(BeispielAufgabe);
// The example with a few digits of the user's own in the first row's free cells.
const QString MitEigenen = QStringLiteral("149687270") + Beispiel.mid(9);

class AufgabenblattTest : public ::testing::Test {
protected:
    void SetUp() override {
        PdfLesen::AnwendungSicherstellen();
        ASSERT_TRUE(m_ordner.isValid());
    }

    // Writes the sheet as a PDF on `papier`; the file's path.
    QString schreiben(const Druckaufgabe& aufgabe, bool eigene = false,
                      const QPageSize& papier = QPageSize(QPageSize::A4)) {
        const QString pfad = m_ordner.filePath(QStringLiteral("blatt.pdf"));
        PdfSchreiber pdf(pfad, papier);
        EXPECT_EQ(pdf.Oeffnen(), QString());
        EXPECT_TRUE(Aufgabenblatt(aufgabe, eigene).Drucken(pdf.geraet()));
        EXPECT_EQ(pdf.Abschliessen(), QString());
        return pfad;
    }

    static Druckaufgabe beispiel() {
        return Druckaufgabe{Beispiel, MitEigenen, QStringLiteral("Sudoku_Beispiel.SUO"), QStringLiteral("leicht"),
                            QDate(2026, 12, 13)};
    }

    QTemporaryDir m_ordner;
};

TEST_F(AufgabenblattTest, JedeZeileZeigtIhreVorgabenInIhrerReihenfolge) {
    QString fehler;
    const QString text = PdfLesen::Text(schreiben(beispiel()), 0, &fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_EQ(PdfLesen::Ziffernzeilen(text), PdfLesen::GegebeneJeZeile(Beispiel)) << text.toStdString();
}

TEST_F(AufgabenblattTest, TitelNenntDateiStufeUndDatum) {
    const QString text = PdfLesen::Text(schreiben(beispiel()));
    const QString ersteZeile = text.trimmed().section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(ersteZeile.contains(QStringLiteral("Sudoku_Beispiel.SUO"))) << ersteZeile.toStdString();
    EXPECT_TRUE(ersteZeile.contains(QStringLiteral("Stufe: leicht"))) << ersteZeile.toStdString();
    EXPECT_TRUE(ersteZeile.contains(QStringLiteral("13.12.2026"))) << ersteZeile.toStdString();
}

TEST_F(AufgabenblattTest, EigeneZiffernNurAufWunsch) {
    // Off by default: the first row holds only its givens; on, the user's digits join them.
    EXPECT_EQ(PdfLesen::Ziffernzeilen(PdfLesen::Text(schreiben(beispiel()))).value(0), QStringLiteral("49687"));
    EXPECT_EQ(PdfLesen::Ziffernzeilen(PdfLesen::Text(schreiben(beispiel(), true))).value(0),
              QStringLiteral("14968727"));
}

TEST_F(AufgabenblattTest, VorgabenFettUndSchwarzEigeneZiffernGrau) {
    for (const bool eigene : {false, true}) {
        SCOPED_TRACE(eigene);
        int fett = 0, grau = 0;
        for (const PdfLesen::Ziffernlauf& l : PdfLesen::Ziffernlaeufe(schreiben(beispiel(), eigene))) {
            if (l.fett) {
                EXPECT_EQ(l.farbe, QStringLiteral("#000000")) << l.ziffern.toStdString();
                fett += l.ziffern.size();
            } else {
                EXPECT_NE(l.farbe, QStringLiteral("#000000")) << l.ziffern.toStdString();
                grau += l.ziffern.size();
            }
        }
        EXPECT_EQ(fett, 27);
        EXPECT_EQ(grau, eigene ? 3 : 0);
    }
}

TEST_F(AufgabenblattTest, EinLeeresGitterUndLeereTitelteileGehenAuch) {
    const QString pfad = schreiben(Druckaufgabe{QString(81, QLatin1Char('0')), {}, {}, {}, {}});
    EXPECT_EQ(PdfLesen::Seiten(pfad), 1);
    EXPECT_TRUE(PdfLesen::Ziffernzeilen(PdfLesen::Text(pfad)).isEmpty());
}

// Every word, title and digits, lies inside the page less its margins of 15 mm, on either paper.
TEST_F(AufgabenblattTest, PasstAufA4UndLetter) {
    const qreal rand = 15 / 25.4 * 72 - 0.5;  // points, less half a point for the boxes' rounding
    for (const auto papier : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(papier).toStdString());
        const auto seiten = PdfLesen::Woerter(schreiben(beispiel(), true, QPageSize(papier)));
        ASSERT_EQ(seiten.size(), 1);
        const QRectF groesse = QPageSize(papier).rect(QPageSize::Point);
        EXPECT_NEAR(seiten[0].blatt.width(), groesse.width(), 1);
        EXPECT_NEAR(seiten[0].blatt.height(), groesse.height(), 1);
        const QRectF innen = seiten[0].blatt.adjusted(rand, rand, -rand, -rand);
        int ziffern = 0;
        for (const PdfLesen::Wort& w : seiten[0].woerter) {
            EXPECT_TRUE(innen.contains(w.kasten)) << w.text.toStdString();
            ziffern += w.text.size() == 1 && w.text.at(0).isDigit();
        }
        EXPECT_EQ(ziffern, 27 + 3);  // the example's givens and the user's three
    }
}

}  // namespace
