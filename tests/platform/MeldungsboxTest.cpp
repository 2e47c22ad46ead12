// Message boxes: title, icon, German buttons, default, answers, and the Help button that keeps the box open.
#include "dienste/Hilfedienst.h"
#include "fakes/QtAnwendung.h"
#include "platform/Meldungsbox.h"
#include "platform/Uebersetzung.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <functional>
#include <utility>
#include <vector>

namespace {

struct HilfeAufruf {
    QString art;
    QString datei;
    int id;
    bool operator==(const HilfeAufruf&) const = default;
};

class HilfeAufzeichnung : public Hilfedienst {
public:
    std::vector<HilfeAufruf> aufrufe;
    void Thema(const QString& datei, int id) override { aufrufe.push_back({"thema", datei, id}); }
    void Popup(const QString& datei, int id) override { aufrufe.push_back({"popup", datei, id}); }
    void Inhalt(const QString& datei) override { aufrufe.push_back({"inhalt", datei, 0}); }
    void Themenliste(const QString& datei) override { aufrufe.push_back({"themenliste", datei, 0}); }
};

// Instead of exec(): a scripted action on the shown (non-modal) box.
class Probebox : public Meldungsbox {
public:
    using Meldungsbox::Meldungsbox;
    std::function<void(QMessageBox&)> handlung;

protected:
    void ausfuehren(QMessageBox& box) override {
        box.show();
        handlung(box);
    }
};

QStringList knopfTexte(const QMessageBox& box) {
    QStringList texte;
    for (QAbstractButton* knopf : box.buttons()) texte << knopf->text();
    texte.sort();
    return texte;
}

Meldung frage() {
    Meldung m;
    m.text = "... beenden?\r\nMit Datenverlust?";
    m.titel = "Programm...";
    m.symbol = MeldungsSymbol::Frage;
    m.knoepfe = MeldungsKnoepfe::JaNeinHilfe;
    m.vorgabe = Antwort::Ja;
    m.hilfeDatei = "/opt/quintavel/sudoku_popups.hlp";
    m.hilfeId = 10;
    return m;
}

class MeldungsboxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QtAnwendungSicherstellen(); }
    HilfeAufzeichnung hilfe;
};

TEST_F(MeldungsboxTest, BautTitelTextSymbolUndDeutscheKnoepfe) {
    Meldungsbox meldungen(nullptr, &hilfe);
    auto box = meldungen.Bauen(frage());
    EXPECT_EQ(box->windowTitle(), "Programm...");
    EXPECT_EQ(box->text(), "... beenden?\nMit Datenverlust?");
    // A reader reads each dot; it gets the words alone.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.get())->text(QAccessible::Name), "Programm");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(box->findChild<QLabel*>("qt_msgbox_label"))->text(QAccessible::Name),
        "beenden? Mit Datenverlust?");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(knopfTexte(*box), (QStringList{"&Hilfe", "&Ja", "&Nein"}));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
    EXPECT_TRUE(hilfe.aufrufe.empty());
}

TEST_F(MeldungsboxTest, LeererTitelIstSudokuUndTextBleibtSchlicht) {
    Meldungsbox meldungen(nullptr, nullptr);
    Meldung m;
    m.text = "<b>Quintavel</b>\r\nVersion 3.4.5\r\n";
    m.symbol = MeldungsSymbol::Information;
    auto box = meldungen.Bauen(m);
    EXPECT_EQ(box->windowTitle(), "Sudoku");
    // Markup is shown as written; the closing CR LF stays an empty last line.
    EXPECT_EQ(box->text(), "<b>Quintavel</b>\nVersion 3.4.5\n");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(knopfTexte(*box), QStringList{"OK"});
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Ok));
}

TEST_F(MeldungsboxTest, SymboleKnoepfeUndVorgabeFuerJedeArt) {
    struct Fall {
        MeldungsSymbol symbol;
        QMessageBox::Icon icon;
        MeldungsKnoepfe knoepfe;
        Antwort vorgabe;
        QStringList texte;
        QMessageBox::StandardButton standard;
    };
    const std::vector<Fall> faelle = {
        {MeldungsSymbol::Keins, QMessageBox::NoIcon, MeldungsKnoepfe::Ok, Antwort::Ok, {"OK"}, QMessageBox::Ok},
        {MeldungsSymbol::Stop,
         QMessageBox::Critical,
         MeldungsKnoepfe::OkHilfe,
         Antwort::Ok,
         {"&Hilfe", "OK"},
         QMessageBox::Ok},
        {MeldungsSymbol::Ausruf,
         QMessageBox::Warning,
         MeldungsKnoepfe::JaNein,
         Antwort::Nein,
         {"&Ja", "&Nein"},
         QMessageBox::No},
        // A default the box does not have: its first button, Yes.
        {MeldungsSymbol::Frage,
         QMessageBox::Question,
         MeldungsKnoepfe::JaNein,
         Antwort::Ok,
         {"&Ja", "&Nein"},
         QMessageBox::Yes},
        {MeldungsSymbol::Information,
         QMessageBox::Information,
         MeldungsKnoepfe::Ok,
         Antwort::Nein,
         {"OK"},
         QMessageBox::Ok},
    };
    Meldungsbox meldungen(nullptr, &hilfe);
    for (size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        Meldung m;
        m.symbol = faelle[i].symbol;
        m.knoepfe = faelle[i].knoepfe;
        m.vorgabe = faelle[i].vorgabe;
        auto box = meldungen.Bauen(m);
        EXPECT_EQ(box->icon(), faelle[i].icon);
        EXPECT_EQ(knopfTexte(*box), faelle[i].texte);
        ASSERT_NE(box->button(faelle[i].standard), nullptr);
        EXPECT_EQ(box->defaultButton(), box->button(faelle[i].standard));
    }
}

TEST_F(MeldungsboxTest, HilfeZeigtDasThemaUndLaesstDieBoxOffen) {
    Meldungsbox meldungen(nullptr, &hilfe);
    auto box = meldungen.Bauen(frage());
    bool beendet = false;
    QObject::connect(box.get(), &QDialog::finished, [&] { beendet = true; });
    box->open();
    ASSERT_TRUE(box->isVisible());

    box->button(QMessageBox::Help)->click();
    box->button(QMessageBox::Help)->click();

    const HilfeAufruf erwartet{"popup", "/opt/quintavel/sudoku_popups.hlp", 10};
    EXPECT_EQ(hilfe.aufrufe, (std::vector<HilfeAufruf>{erwartet, erwartet}));
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(beendet);
    EXPECT_EQ(box->clickedButton(), nullptr);

    box->button(QMessageBox::No)->click();
    EXPECT_TRUE(beendet);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Meldungsbox::AntwortVon(*box), Antwort::Nein);
}

TEST_F(MeldungsboxTest, HilfeOhneHilfedienstTutNichtsUndBleibtOffen) {
    Meldungsbox meldungen(nullptr, nullptr);
    Meldung m;
    m.knoepfe = MeldungsKnoepfe::OkHilfe;
    m.hilfeDatei = "x.hlp";
    m.hilfeId = 20;
    auto box = meldungen.Bauen(m);
    box->open();
    box->button(QMessageBox::Help)->click();
    EXPECT_TRUE(box->isVisible());
    box->done(0);
}

TEST_F(MeldungsboxTest, ZeigenAntwortetMitDemSchliessendenKnopf) {
    struct Fall {
        MeldungsKnoepfe knoepfe;
        std::function<void(QMessageBox&)> handlung;
        Antwort antwort;
    };
    const auto klick = [](QMessageBox::StandardButton knopf) {
        return [knopf](QMessageBox& box) { box.button(knopf)->click(); };
    };
    const auto escape = [](QMessageBox& box) {
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &taste);
    };
    const auto schliessen = [](QMessageBox& box) { box.close(); };
    const std::vector<Fall> faelle = {
        {MeldungsKnoepfe::Ok, klick(QMessageBox::Ok), Antwort::Ok},
        {MeldungsKnoepfe::OkHilfe, klick(QMessageBox::Ok), Antwort::Ok},
        {MeldungsKnoepfe::JaNein, klick(QMessageBox::Yes), Antwort::Ja},
        {MeldungsKnoepfe::JaNeinHilfe, klick(QMessageBox::No), Antwort::Nein},
        // Closed without a button: a question gets the harmless No, a message OK.
        {MeldungsKnoepfe::JaNeinHilfe, escape, Antwort::Nein},
        {MeldungsKnoepfe::JaNein, schliessen, Antwort::Nein},
        {MeldungsKnoepfe::OkHilfe, schliessen, Antwort::Ok},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        Probebox meldungen(nullptr, &hilfe);
        bool offenNachHilfe = false;
        meldungen.handlung = [&](QMessageBox& box) {
            if (QAbstractButton* h = box.button(QMessageBox::Help)) {
                h->click();
                offenNachHilfe = box.isVisible();
            }
            faelle[i].handlung(box);
            EXPECT_FALSE(box.isVisible());
        };
        Meldung m;
        m.knoepfe = faelle[i].knoepfe;
        m.hilfeDatei = "h.hlp";
        m.hilfeId = 30;
        EXPECT_EQ(meldungen.Zeigen(m), faelle[i].antwort);
        if (m.knoepfe == MeldungsKnoepfe::OkHilfe || m.knoepfe == MeldungsKnoepfe::JaNeinHilfe) {
            EXPECT_TRUE(offenNachHilfe);
        }
    }
}

TEST_F(MeldungsboxTest, BesitzerIstDasElternfensterDerBox) {
    QWidget fenster;
    Meldungsbox meldungen(&fenster, &hilfe);
    auto box = meldungen.Bauen(Meldung{});
    EXPECT_EQ(box->parentWidget(), &fenster);
}

// A box beside the grid: right of it where the screen has room, else left, below, above; where
// none fits, where Qt put it.
TEST(MeldungsboxLage, NebenDemGitterWoDerBildschirmPlatzHat) {
    const QRect gitter(16, 34, 526, 526);
    const QSize box(460, 160);
    const QPoint eigene(300, 250);
    const struct {
        QRect bildschirm;
        QPoint lage;
    } faelle[] = {
        {QRect(0, 0, 1280, 1024), QPoint(550, 34)},      // right, top to top
        {QRect(-500, 0, 1500, 1024), QPoint(-452, 34)},  // left, where the screen reaches there
        {QRect(0, 0, 800, 800), QPoint(16, 568)},        // below
        {QRect(0, -300, 800, 870), QPoint(16, -134)},    // above
        {QRect(0, 0, 600, 600), eigene},                 // nowhere
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Meldungsbox::LageNeben(box, gitter, f.bildschirm, eigene), f.lage)
            << f.bildschirm.width() << "x" << f.bildschirm.height();
}

TEST(Uebersetzung, LaedtQtsDeutscheTexteEinmal) {
    QtAnwendungSicherstellen();
    const QString datei = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
    if (!QFile::exists(datei)) GTEST_SKIP() << "no " << datei.toStdString();

    QCoreApplication& app = *QCoreApplication::instance();
    ASSERT_TRUE(DeutscheUebersetzungLaden(app));
    ASSERT_TRUE(DeutscheUebersetzungLaden(app));
    EXPECT_EQ(app.findChildren<QTranslator*>().size(), 1);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");

    // Leave the other tests in English as they started.
    for (QTranslator* t : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace
