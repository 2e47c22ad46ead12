// Every file command in a documents folder whose name Windows-1252 cannot hold: the state file
// keeps the task file's name character for character, and the task and solution files, whose
// content is the same everywhere, keep their old form byte for byte.
#include "DateibefehleFixture.h"

namespace {

class FremderOrdner : public DateibefehleTest, public ::testing::WithParamInterface<const char*> {
protected:
    FremderOrdner() : DateibefehleTest(QString::fromUtf8(GetParam())) {}
};

TEST_P(FremderOrdner, EinfrierenUndAuftauenBringenDenNamenZeichenGenauZurueck) {
    const QString beispiel = Pfad("Sudoku_Beispiel.SUO");
    ASSERT_TRUE(beispiel.contains(QString::fromUtf8(GetParam())));
    ASSERT_EQ(brett.stand().AufgabeDatei, beispiel);
    brett.ZelleSchreiben(0, "1");
    brett.NotizBearbeitet(0, QString::fromUtf8("Größe € 5"));
    const QString ziffern = brett.gitter().ZiffernText();

    befehle.ZustandEinfrierenKlick();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty()) << S(meldungen.gezeigt.value(0).text);
    const QByteArray datei = Lesen(brett.startwerte().ZustandDatei);
    // UTF-8 behind the byte-order mark, because the name needs it; the notes then in UTF-8 too.
    EXPECT_TRUE(datei.startsWith("\xEF\xBB\xBFQuintavel_Z\r\n" + beispiel.toUtf8() + "\r\n"))
        << datei.left(200).toStdString();
    EXPECT_TRUE(datei.contains("Notiz[00]\r\n" + QString::fromUtf8("Größe € 5").toUtf8() + "\r\n"));

    brett.AllesLoeschen();
    brett.NotizBearbeitet(0, "anders");
    ASSERT_EQ(brett.stand().AufgabeDatei, "");

    befehle.ZustandAuftauenKlick();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty()) << S(meldungen.gezeigt.value(0).text);
    EXPECT_EQ(S(brett.stand().AufgabeDatei), S(beispiel));
    EXPECT_EQ(brett.gitter().ZiffernText(), ziffern);
    EXPECT_EQ(brett.gitter().GesperrtText(), FlagsVon(Beispiel));
    EXPECT_EQ(S(brett.notizen().notiz(0).Text), "Größe € 5");
    EXPECT_EQ(Titel(), "Quintavel: Sudoku_Beispiel.SUO");
}

TEST_P(FremderOrdner, AufgabeLoesungUndAutomatischeNamenBleibenWieSie) {
    // The example task under its name, then loaded back.
    const QString beispiel = Pfad("Sudoku_Beispiel.SUO");
    befehle.AufgabeSpeichernKlick();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty()) << S(meldungen.gezeigt.value(0).text);
    EXPECT_EQ(Lesen(beispiel), BeispielDatei);
    EXPECT_EQ(Status(), Gespeichert("Sudoku_Beispiel.SUO", daten + "/"));
    brett.AllesLoeschen();
    dialoge.pfade = {beispiel};
    befehle.AufgabeLadenKlick();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty()) << S(meldungen.gezeigt.value(0).text);
    EXPECT_EQ(brett.gitter().Stand().Vorgabe, Beispiel);
    EXPECT_EQ(brett.stand().AufgabeDatei, beispiel);

    // Its solution beside it.
    befehle.LoesungSpeichernKlick();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty()) << S(meldungen.gezeigt.value(0).text);
    EXPECT_EQ(Lesen(Pfad("Sudoku_Beispiel.SUL")), "Quintavel_L\r\n" + Beispiel + "\r\n" + FlagsVon(Beispiel) + "\r\n");

    // A new task under the automatic name in the data folder, and its state.
    brett.AllesLoeschen();
    befehle.AufgabeSpeichernKlick();
    const QString automatisch = Pfad("00-Sudoku_08-08-28-14_05_09.SUO");
    EXPECT_EQ(S(brett.stand().AufgabeDatei), S(automatisch));
    EXPECT_EQ(Lesen(automatisch), "Quintavel\r\n" + brett.gitter().Stand().Vorgabe.toLatin1() + "\r\n");
    befehle.ZustandEinfrierenKlick();
    brett.BeispielLaden();
    befehle.ZustandAuftauenKlick();
    EXPECT_TRUE(meldungen.gezeigt.isEmpty()) << S(meldungen.gezeigt.value(0).text);
    EXPECT_EQ(S(brett.stand().AufgabeDatei), S(automatisch));
}

std::string Name(const ::testing::TestParamInfo<const char*>& info) {
    static const char* const namen[] = {"Kyrillisch", "Polnisch", "Griechisch"};
    return namen[info.index];
}

INSTANTIATE_TEST_SUITE_P(Dokumente, FremderOrdner, ::testing::Values("Документы", "łukasz/Dokumenty", "Έγγραφα"), Name);

}  // namespace
