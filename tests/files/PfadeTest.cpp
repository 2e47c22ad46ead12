// Path helpers: joining, shortening, splitting, existence and folder creation.
#include "basis/Pfade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Pfade;

namespace {

struct Fall {
    const char* a;
    const char* b;
    const char* erwartet;
};

}  // namespace

TEST(Pfade, MitBackslashHaengtGenauEinenTrennerAn) {
    EXPECT_EQ(MitBackslash("/Daten"), "/Daten/");
    EXPECT_EQ(MitBackslash("/Daten/"), "/Daten/");
    EXPECT_EQ(MitBackslash(""), "");
}

TEST(Pfade, PfadVerbinden) {
    const Fall faelle[] = {
        {"/Daten", "x.SUO", "/Daten/x.SUO"},
        {"/Daten/", "x.SUO", "/Daten/x.SUO"},
        {"/Daten", "/y/x.SUO", "/y/x.SUO"},  // a full path is the result by itself
        {"/Daten", "", "/Daten"},
        {"/Daten/", "", "/Daten/"},
        {"/Daten", "/x.SUO", "/Daten/x.SUO"},  // a single name behind the separator is a file name
        {"/Daten", "//x.SUO", "/Daten/x.SUO"},
        {"/Daten", "/", "/Daten"},
        {"/Daten", "sub/x.SUO", "/Daten/sub/x.SUO"},
        {"/Daten/a", "../x.SUO", "/Daten/x.SUO"},
        {"/Daten", "./x.SUO", "/Daten/x.SUO"},
        {"/Daten", "/y/../z/./x.SUO", "/z/x.SUO"},
        {"/", "../x", "/x"},  // never above the root
        {"/Daten//a", "x", "/Daten/a/x"},
        {"", "x.SUO", "x.SUO"},
        {"Daten", "../../x", "../x"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(PfadVerbinden(f.a, f.b), f.erwartet) << f.a << " + " << f.b;
}

TEST(Pfade, PfadKuerzenBehaeltDenDateinamen) {
    const QString passt = "/" + QString(42, 'a') + "/x.SUO";  // 49 characters
    ASSERT_EQ(passt.size(), 49);
    EXPECT_EQ(PfadKuerzen(passt, 50), passt);

    const QString lang = "/home/anna/Dokumente/Sudoku/Sammlung/Schwer/2026/28-Sudoku_08-08-28-14_05_09.SUO";
    const QString kurz = PfadKuerzen(lang, 50);
    EXPECT_EQ(kurz.size(), 49);
    EXPECT_EQ(kurz, "/home/anna/Dok.../28-Sudoku_08-08-28-14_05_09.SUO");

    // A file name that does not fit is cut itself and ends with "..."
    const QString riesig = "/Daten/" + QString(70, 'n') + ".SUO";
    const QString gekuerzt = PfadKuerzen(riesig, 50);
    EXPECT_EQ(gekuerzt, QString(46, 'n') + "...");

    // "..." and the name fit, the separator does not
    const QString knapp = "/Daten/" + QString(46, 'k');
    EXPECT_EQ(PfadKuerzen(knapp, 50), "..." + QString(46, 'k'));
}

TEST(Pfade, PfadKuerzenBleibtImPuffer) {
    const QString pfad = "/home/anna/Dokumente/Sudoku/Ein ziemlich langer Ordner/Aufgabe Nummer zwölf.SUO";
    for (int laenge = 0; laenge <= pfad.size(); ++laenge) {
        const QString p = pfad.left(laenge);
        for (int puffer = 0; puffer <= 90; ++puffer) {
            const QString k = PfadKuerzen(p, puffer);
            EXPECT_LE(k.size(), qMax(0, puffer - 1)) << p.toStdString() << " " << puffer;
            if (p.size() <= puffer - 1) {
                EXPECT_EQ(k, p);
            } else if (puffer > 4) {
                EXPECT_TRUE(k.contains("...")) << k.toStdString();
            }
        }
    }
}

TEST(Pfade, PfadKuerzenTrenntKeinZeichenpaar) {
    const QString smiley = QString::fromUtf8("\U0001F600");
    const QString pfad = "/" + smiley.repeated(30) + "/x.SUO";
    for (int puffer = 5; puffer < 70; ++puffer) {
        const QString k = PfadKuerzen(pfad, puffer);
        for (qsizetype i = 0; i < k.size(); ++i) {
            if (k.at(i).isHighSurrogate())
                ASSERT_TRUE(i + 1 < k.size() && k.at(i + 1).isLowSurrogate()) << puffer;
            else
                ASSERT_FALSE(k.at(i).isLowSurrogate() && (i == 0 || !k.at(i - 1).isHighSurrogate())) << puffer;
        }
    }
}

TEST(Pfade, VerzeichnisUndDateiname) {
    struct Teilung {
        const char* pfad;
        const char* ordner;
        const char* name;
    };
    const Teilung faelle[] = {
        {"/Daten/x.SUO", "/Daten/", "x.SUO"},
        {"/Daten/x.SUO  ", "/Daten/", "x.SUO"},
        {"/Daten/", "/Daten/", ""},
        {"", "", ""},
        {"x.SUO", "", "x.SUO"},  // no separator: a file name as a whole
        {"/x.SUO", "/", "x.SUO"},
        {"/Daten/ x y .SUO ", "/Daten/", " x y .SUO"},
    };
    for (const Teilung& t : faelle) {
        EXPECT_EQ(VerzeichnisVon(t.pfad), t.ordner) << t.pfad;
        EXPECT_EQ(DateinameVon(t.pfad), t.name) << t.pfad;
    }
}

TEST(Pfade, ExistenzVonDateienUndOrdnern) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString ordner = tmp.filePath("ordner");
    const QString datei = tmp.filePath("datei.SUO");
    const QString versteckt = tmp.filePath(".versteckt.SUO");
    const QString verweis = tmp.filePath("verweis.SUO");
    ASSERT_TRUE(QDir().mkdir(ordner));
    for (const QString& p : {datei, versteckt}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(tmp.filePath("fehlt"), verweis));

    EXPECT_TRUE(PfadExistiert(ordner));
    EXPECT_TRUE(PfadExistiert(datei));
    EXPECT_FALSE(PfadExistiert(tmp.filePath("fehlt")));
    EXPECT_FALSE(PfadExistiert(""));

    EXPECT_FALSE(DateiVorhanden(ordner));
    EXPECT_TRUE(DateiVorhanden(datei));
    EXPECT_TRUE(DateiVorhanden(versteckt));
    EXPECT_TRUE(DateiVorhanden(verweis));  // writing there would write through the link
    EXPECT_FALSE(DateiVorhanden(tmp.filePath("fehlt")));
    EXPECT_FALSE(DateiVorhanden(""));
}

TEST(Pfade, OrdnerAnlegenLegtAlleEbenenAn) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString tief = tmp.filePath("a/b/c");
    EXPECT_TRUE(OrdnerAnlegen(tief));
    EXPECT_TRUE(QFileInfo(tief).isDir());
    EXPECT_TRUE(OrdnerAnlegen(tief));  // already there

    QFile datei(tmp.filePath("datei"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    EXPECT_FALSE(OrdnerAnlegen(tmp.filePath("datei")));
    EXPECT_FALSE(OrdnerAnlegen(tmp.filePath("datei/kind")));
    EXPECT_FALSE(OrdnerAnlegen(""));
}
