// Text files: line ends, Windows-1252, size limit, and writes that fail without harm.
#include "Bytes.h"
#include "files/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Textdatei;

namespace {


// Lets every file write of this process fail beyond a few bytes, as a full disk would.
class DateigroessenGrenze {
public:
    explicit DateigroessenGrenze(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_alt);
        rlimit neu = m_alt;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateigroessenGrenze()
    {
        setrlimit(RLIMIT_FSIZE, &m_alt);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_alt{};
    void (*m_signal)(int) = nullptr;
};

class TextdateiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }
    QString Pfad(const QString& name) const { return m_tmp.filePath(name); }
    QStringList Inhalt() const { return QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    QTemporaryDir m_tmp;
};

}  // namespace

TEST(Textdatei, Zeilenenden)
{
    struct Fall {
        QByteArray bytes;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},      // last line without line end
        {"a\rb\r", {"a", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
    };
    for (const Fall& f : faelle) {
        const Gelesen g = ZeilenAusBytes(f.bytes);
        ASSERT_TRUE(g.ok) << f.bytes.toStdString();
        EXPECT_EQ(g.zeilen, f.zeilen) << f.bytes.toPercentEncoding().toStdString();
    }
}

TEST(Textdatei, Windows1252InBeideRichtungen)
{
    const Gelesen g = ZeilenAusBytes("Gr\xF6\xDF" "e \x80 \x84zu\x93\r\n");
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.zeilen, QStringList{QString::fromUtf8("Größe € „zu“")});

    const Kodiert k = ZeilenAlsBytes({QString::fromUtf8("ö"), ""});
    ASSERT_TRUE(k.ok);
    EXPECT_EQ(k.bytes, QByteArray("\xF6\r\n\r\n"));

    // Every byte but the two line-end bytes comes back as it was
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            alle += char(b);
    const Gelesen zeile = ZeilenAusBytes(alle);
    ASSERT_TRUE(zeile.ok);
    ASSERT_EQ(zeile.zeilen.size(), 1);
    const Kodiert zurueck = ZeilenAlsBytes(zeile.zeilen);
    ASSERT_TRUE(zurueck.ok) << zurueck.fehler.toStdString();
    EXPECT_EQ(zurueck.bytes, alle + "\r\n");
}

TEST(Textdatei, NichtDarstellbaresWirdVerweigertStattErsetzt)
{
    EXPECT_TRUE(InWindows1252Darstellbar(QString::fromUtf8("Zeile 1 Spalte 2: äöüß€„“")));
    EXPECT_TRUE(InWindows1252Darstellbar(""));
    EXPECT_FALSE(InWindows1252Darstellbar(QString::fromUtf8("Ă")));
    EXPECT_FALSE(InWindows1252Darstellbar(QString::fromUtf8("\U0001F600")));
    EXPECT_FALSE(InWindows1252Darstellbar(QString(QChar(0xD800))));  // a lone half of a pair

    const Kodiert k = ZeilenAlsBytes({"gut", QString::fromUtf8("aĂb")});
    EXPECT_FALSE(k.ok);
    EXPECT_TRUE(k.bytes.isEmpty());
    EXPECT_TRUE(k.fehler.contains("U+0102")) << k.fehler.toStdString();
    EXPECT_TRUE(k.fehler.contains("Zeile 2")) << k.fehler.toStdString();

    // A refusal leaves nothing behind: the next text is converted as usual
    EXPECT_TRUE(InWindows1252Darstellbar(QString::fromUtf8("ö")));
    EXPECT_EQ(ZeilenAlsBytes({QString::fromUtf8("ö")}).bytes, QByteArray("\xF6\r\n"));

    const Kodiert umbruch = ZeilenAlsBytes({"a\nb"});
    EXPECT_FALSE(umbruch.ok);
    EXPECT_FALSE(ZeilenAlsBytes({"a\rb"}).ok);
}

TEST_F(TextdateiTest, GroessenGrenze)
{
    EXPECT_TRUE(ZeilenAusBytes(QByteArray(GroessteDatei, 'x')).ok);
    EXPECT_FALSE(ZeilenAusBytes(QByteArray(GroessteDatei + 1, 'x')).ok);

    const QString gross = Pfad("gross.SUO");
    Schreiben(gross, QByteArray(GroessteDatei + 1, 'x'));
    const Gelesen g = ZeilenLesen(gross);
    EXPECT_FALSE(g.ok);
    EXPECT_TRUE(g.zeilen.isEmpty());
    EXPECT_EQ(g.fehler, QString::fromUtf8("Die Datei „%1“ konnte nicht gelesen werden: Sie ist größer als 4 MiB.").arg(gross));
}

TEST_F(TextdateiTest, LesefehlerNennenDieDatei)
{
    const QString fehlt = Pfad("fehlt.SUO");
    const QString praefix = QString::fromUtf8("Die Datei „%1“ konnte nicht gelesen werden: ");
    for (const QString& pfad : {fehlt, m_tmp.path(), QStringLiteral("/dev/zero")}) {
        const Gelesen g = ZeilenLesen(pfad);
        EXPECT_FALSE(g.ok);
        EXPECT_TRUE(g.fehler.startsWith(praefix.arg(pfad))) << g.fehler.toStdString();
    }
    Schreiben(Pfad("da.SUO"), "Quintavel\nzwei");
    const Gelesen da = ZeilenLesen(Pfad("da.SUO"));
    ASSERT_TRUE(da.ok);
    EXPECT_EQ(da.zeilen, (QStringList{"Quintavel", "zwei"}));
}

TEST_F(TextdateiTest, SchreibenErsetztDieDateiGanz)
{
    const QString pfad = Pfad("x.SUO");
    Schreiben(pfad, "alter, viel l\xE4ngerer Inhalt\r\nmit zwei Zeilen\r\n");
    const Geschrieben g = ZeilenSchreiben(pfad, {"Quintavel", QString::fromUtf8("ö")});
    ASSERT_TRUE(g.ok) << g.fehler.toStdString();
    EXPECT_TRUE(g.fehler.isEmpty());
    EXPECT_EQ(Lesen(pfad), QByteArray("Quintavel\r\n\xF6\r\n"));
    EXPECT_EQ(Inhalt(), QStringList{"x.SUO"});
}

TEST_F(TextdateiTest, SchreibenUnterEinerDateiHinterlaesstNichts)
{
    Schreiben(Pfad("datei"), "inhalt");
    const QString kind = Pfad("datei/kind.SUO");
    const Geschrieben g = ZeilenSchreiben(kind, {"Quintavel"});
    EXPECT_FALSE(g.ok);
    EXPECT_TRUE(g.fehler.startsWith(QString::fromUtf8("Die Datei „%1“ konnte nicht geschrieben werden: ").arg(kind)))
        << g.fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(kind));
    EXPECT_EQ(Lesen(Pfad("datei")), "inhalt");
    EXPECT_EQ(Inhalt(), QStringList{"datei"});

    EXPECT_FALSE(ZeilenSchreiben(Pfad("fehlt/x.SUO"), {"Quintavel"}).ok);
    EXPECT_FALSE(QFileInfo::exists(Pfad("fehlt")));
    EXPECT_FALSE(ZeilenSchreiben(m_tmp.path(), {"Quintavel"}).ok);  // a folder
}

TEST_F(TextdateiTest, FehlgeschlagenesSchreibenLaesstDieAlteDateiStehen)
{
    const QString pfad = Pfad("x.SUO");
    const QByteArray alt = "Quintavel\r\n0123\r\n";
    Schreiben(pfad, alt);

    // Refused before anything is written
    const Geschrieben fremd = ZeilenSchreiben(pfad, {"Quintavel", QString::fromUtf8("Ă")});
    EXPECT_FALSE(fremd.ok);
    EXPECT_TRUE(fremd.fehler.contains(pfad));

    // The disk fails in the middle of the write
    Geschrieben voll;
    {
        DateigroessenGrenze grenze(40);
        voll = ZeilenSchreiben(pfad, {"Quintavel", QString(200, '5')});
    }
    EXPECT_FALSE(voll.ok);
    EXPECT_TRUE(voll.fehler.startsWith(QString::fromUtf8("Die Datei „%1“ konnte nicht geschrieben werden: ").arg(pfad)))
        << voll.fehler.toStdString();

    EXPECT_EQ(Lesen(pfad), alt);
    EXPECT_EQ(Inhalt(), QStringList{"x.SUO"});  // no temporary file left behind
}
