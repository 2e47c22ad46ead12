// The order in which the user meets the effects of a change: a typed digit, a task load and a
// completion, as the window shows them (cells, colours, markers, lists, labels, caption, menu
// states) and as the services are called (sound, beep, boxes). The stages run in a fixed order;
// this log pins it, whatever classes carry it out.
#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>

#include "window/FensterFixture.h"
#include "window/Textfeld.h"

namespace {

class Protokoll : public QObject {
public:
    explicit Protokoll(frmSudoku& f, FakeMeldungen& meldungen, FakeKlang& klang) : m_f(f) {
        for (int i = 0; i < 81; ++i) {
            Zellenfeld* z = f.txtSudoku(i);
            connect(z, &QLineEdit::textChanged, this,
                    [this, i](const QString& t) { eintragen("Zelle", QString::number(i) + "=" + t); });
            z->installEventFilter(this);
            m_zellen[z] = i;
        }
        for (int k = 0; k < 729; ++k) {
            f.txtKleineZahlen(k)->installEventFilter(this);
            m_marker[f.txtKleineZahlen(k)] = k;
        }
        listeBeobachten(f.lstMoegliche(), "Liste Möglich");
        listeBeobachten(f.lstStatistik(), "Liste Statistik");
        connect(&f, &QWidget::windowTitleChanged, this, [this](const QString& t) { eintragen("Titel", t); });
        for (QAction* a : f.findChildren<QAction*>()) {
            if (a->objectName().isEmpty()) continue;
            m_aktionen[a] = {a->isEnabled(), a->isChecked(), a->text()};
            connect(a, &QAction::changed, this, [this, a] {
                const Aktionszustand jetzt{a->isEnabled(), a->isChecked(), a->text()};
                if (jetzt == m_aktionen[a]) return;
                m_aktionen[a] = jetzt;
                eintragen("Menü", a->objectName());
            });
        }
        meldungen.beimZeigen = [this](const Meldung& m) { eintragen("Box", m.titel + ": " + m.text.section('\r', 0, 0)); };
        klang.beimAbspielen = [this] { eintragen("Klang", {}); };
        klang.beimPiepen = [this] { eintragen("Piepen", {}); };
        m_hinweis = f.lblHinweis()->text();
        m_meldung = f.lblMeldung()->text();
    }

    // The log: runs of one kind over many cells or markers as one line with their count.
    QStringList zeilen() {
        labelsPruefen();
        QStringList aus;
        for (qsizetype k = 0; k < m_eintraege.size();) {
            qsizetype e = k;
            while (e < m_eintraege.size() && m_eintraege[e].first == m_eintraege[k].first) ++e;
            const qsizetype n = e - k;
            const QString& art = m_eintraege[k].first;
            if (n > 3 && (art == "Zelle" || art == "Farbe" || art == "Marker")) {
                aus << QStringLiteral("%1 ×%2").arg(art).arg(n);
            } else {
                for (qsizetype j = k; j < e; ++j)
                    if (aus.isEmpty() || aus.back() != m_eintraege[j].first + " " + m_eintraege[j].second)
                        aus << (m_eintraege[j].first + " " + m_eintraege[j].second).trimmed();
            }
            k = e;
        }
        m_eintraege.clear();
        return aus;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::PaletteChange && m_zellen.contains(o)) {
            eintragen("Farbe", QString::number(m_zellen[o]));
        } else if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) && m_marker.contains(o)) {
            eintragen("Marker", QString::number(m_marker[o]));
        }
        return false;
    }

private:
    struct Aktionszustand {
        bool an, haken;
        QString text;
        bool operator==(const Aktionszustand&) const = default;
    };

    void listeBeobachten(QListWidget* liste, const char* name) {
        const QString art = QString::fromUtf8(name);
        QAbstractItemModel* m = liste->model();
        auto melden = [this, art] { eintragen(art, {}); };
        connect(m, &QAbstractItemModel::dataChanged, this, melden);
        connect(m, &QAbstractItemModel::rowsInserted, this, melden);
        connect(m, &QAbstractItemModel::rowsRemoved, this, melden);
        connect(m, &QAbstractItemModel::modelReset, this, melden);
    }

    // The labels have no signal of their own: a changed text is logged before the next effect.
    void labelsPruefen() {
        if (m_f.lblHinweis()->text() != m_hinweis) {
            m_hinweis = m_f.lblHinweis()->text();
            m_eintraege.append({"Hinweis", m_hinweis});
        }
        if (m_f.lblMeldung()->text() != m_meldung) {
            m_meldung = m_f.lblMeldung()->text();
            m_eintraege.append({"Status", m_meldung.section('\r', 0, 0)});
        }
    }

    void eintragen(const QString& art, const QString& was) {
        labelsPruefen();
        m_eintraege.append({art, was});
    }

    frmSudoku& m_f;
    QHash<QObject*, int> m_zellen, m_marker;
    QHash<QAction*, Aktionszustand> m_aktionen;
    QString m_hinweis, m_meldung;
    QList<QPair<QString, QString>> m_eintraege;
};

class ReihenfolgeTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        protokoll = std::make_unique<Protokoll>(*f, meldungen, klang);
    }
    void TearDown() override {
        protokoll.reset();
        FensterTest::TearDown();
    }
    std::unique_ptr<Protokoll> protokoll;
};

TEST_F(ReihenfolgeTest, GetippteZifferDurchlaeuftDieStufenInIhrerReihenfolge) {
    // The simple check on, the markers of the 1 shown: every stage of the pipeline has something to do.
    f->findChild<QRadioButton*>(QStringLiteral("optPruefung_1"))->click();
    eintrag("menKleineZahlen_1")->trigger();
    protokoll->zeilen();
    // Row 1, column 1 is free; a 4 stands in the same row.
    tippe(0, '4');
    EXPECT_EQ(protokoll->zeilen(), QStringList({
                                       "Zelle 0=4",
                                       "Menü menBearbFont",
                                       "Liste Statistik",
                                       "Liste Möglich",
                                       "Marker ×4",
                                       "Hinweis Fehler in Zeile 1 Spalte 1",
                                       "Farbe 0",
                                   }));
    // A digit on a given cell is refused with a beep, and nothing else happens.
    tippe(1, '5');
    EXPECT_EQ(protokoll->zeilen(), QStringList({"Piepen"}));
}

TEST_F(ReihenfolgeTest, LadenEinerAufgabeZeigtBrettListenUndTitelInDieserReihenfolge) {
    const QString datei = QDir(daten.path()).filePath(QStringLiteral("neu.SUO"));
    {
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("Quintavel\r\n"
                "000000010400000000020000000000050407008000300001090000300400200050100000000806000\r\n");
    }
    tippe(0, '1');
    protokoll->zeilen();
    dialoge.pfade = {datei};
    eintrag("menDateiAufgabeLaden")->trigger();
    EXPECT_EQ(protokoll->zeilen(), QStringList({
                                       "Zelle ×81",
                                       "Farbe ×81",
                                       "Liste Möglich",
                                       "Liste Statistik",
                                       "Menü menBearbFont",
                                       "Titel Quintavel: neu.SUO",
                                       "Status Aufgabe wurde geladen:",
                                   }));
}

TEST_F(ReihenfolgeTest, VollendungSpieltDenKlangUeberDemGanzenBrettUndMeldetEinenFehlerDanach) {
    const char* geloest = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    klang.spielbar = false;
    {
        Brett::Sammeln sammeln(brett());
        brett().AllesLoeschen();
        for (int i = 1; i < 81; ++i) brett().ZelleSchreiben(i, QString(QChar(geloest[i])));
    }
    protokoll->zeilen();
    tippe(0, '5');
    EXPECT_EQ(protokoll->zeilen(), QStringList({
                                       "Zelle 0=5",
                                       "Menü menBearbFont",
                                       "Liste Statistik",
                                       "Klang",
                                       "Box Achtung!: Sound konnte nicht gespielt werden",
                                       "Menü menDateiLoesungSpeichern",
                                       "Liste Möglich",
                                   }));
}

}  // namespace
