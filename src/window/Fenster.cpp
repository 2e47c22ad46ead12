#include "window/Fenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSessionManager>
#include <QWhatsThis>
#include <cmath>

#include "basis/Pfade.h"
#include "basis/Zeilenende.h"
#include "dienste/Leerdienste.h"
#include "files/Dateibefehle.h"
#include "platform/Colorref.h"
#include "platform/Info.h"
#include "platform/ToolTipDeluxe.h"
#include "window/Notizeditor.h"
#include "window/TabListe.h"
#include "window/Zellenfeld.h"
#include "Versionsinfo.h"

namespace {

QFont schrift(const QString& familie, double punkte, bool fett = false) {
    QFont f(familie);
    f.setStyleHint(familie.contains(QLatin1String("Times")) ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// The dialog font of the design, or the closest sans serif font this system has.
QFont dialogSchrift(double punkte, bool fett = false) {
    QFont f = schrift(QStringLiteral("MS Sans Serif"), punkte, fett);
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    return f;
}

void farbeSetzen(QWidget* w, QPalette::ColorRole rolle, std::uint32_t farbe) {
    QPalette p = w->palette();
    const QColor c = FarbeVonColorref(farbe);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(gruppe, rolle, c);
    w->setPalette(p);
}

void hintergrund(QWidget* w, std::uint32_t farbe) {
    w->setAutoFillBackground(true);
    farbeSetzen(w, QPalette::Window, farbe);
}

// CR LF as line breaks; a long path may also break after any of its separators.
QString mitZeilenumbruch(QString text) {
    text = MitLF(text);
    text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    return text;
}
}  // namespace

// The board's tips go to the cells' widgets through the tooltip window.
class frmSudoku::Tips : public Tipdienst {
public:
    explicit Tips(frmSudoku& f) : m_f(f) {}
    void AddControl(int feld, const QString& text, bool zentriert) override {
        if (feld >= 0 && feld < 81 && m_f.m_zellen[feld]) m_f.m_tip->AddControl(m_f.m_zellen[feld], text, zentriert);
    }
    void SetToolTipTitle(const QString& titel, int symbol) override { m_f.m_tip->SetToolTipTitle(titel, symbol); }

private:
    frmSudoku& m_f;
};

frmSudoku::frmSudoku(FensterDienste dienste, const Startwerte& werte, QWidget* parent)
    : QMainWindow(parent),
      m_dienste{Leerdienste::oderLeer(dienste.meldung, Leerdienste::meldung),
                Leerdienste::oderLeer(dienste.dialoge, Leerdienste::dialoge),
                Leerdienste::oderLeer(dienste.hilfe, Leerdienste::hilfe),
                Leerdienste::oderLeer(dienste.klang, Leerdienste::klang)},
      m_werte(werte) {
    setObjectName(QStringLiteral("frmSudoku"));
    m_tips = std::make_unique<Tips>(*this);
    m_brett = std::make_unique<Brett>(werte, Brett::Dienste{m_dienste.meldung, m_dienste.klang, m_tips.get()}, this);
    m_datei = std::make_unique<Dateibefehle>(*m_brett, werte, m_dienste.meldung, m_dienste.dialoge);
    m_tip = std::make_unique<clsToolTipDeluxe>();
}

frmSudoku::~frmSudoku() = default;

QAction* frmSudoku::aktion(const QString& name) const {
    return findChild<QAction*>(name);
}

// --- start-up ----------------------------------------------------------------------------------

void frmSudoku::Form_Load() {
    m_tip->Create(this, true, true);
    m_tip->MaxWidth(400);
    m_tip->VisibleTime(10000);
    m_tip->DelayTime(500);

    Initialisieren();

    show();
    const QFont tipSchrift = schrift(QStringLiteral("Arial"), 10);
    m_tip->Font(&tipSchrift);
    m_tip->ToolTipBackColor(Farbe::Gelb);
    m_tip->ToolTipTextColor(0x00FF0000);
    m_brett->Starten();
    move(0, 0);
}

void frmSudoku::AufgabeLaden(const QString& datei) {
    m_datei->AufgabeLaden(datei);
}

void frmSudoku::Initialisieren() {
    Brett& b = *m_brett;
    b.SetzeNormalFarbe(Farbe::Schwarz);
    steuerelementeBauen();
    menuesBauen();
    for (int n = 1; n <= 4; ++n) MenueFarbeSetzen(2, Farbe::Weiss, n, true);
    MenueFarbeSetzen(1, Farbe::Weiss, 0, false);
    MenueFarbeSetzen(3, Farbe::Weiss, 0, false);

    b.SetzeTitel(m_werte.ProduktName + b.AufgabeDatei());
    const qreal dpiX = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    const qreal dpiY = screen() ? screen()->logicalDotsPerInchY() : 96.0;
    m_tppX = std::max(1, int(std::lround(1440.0 / dpiX)));
    m_tppY = std::max(1, int(std::lround(1440.0 / dpiY)));
    const QFontMetrics fmSpalte(m_lblSpalte[0]->font());
    m_randOben = fmSpalte.height() * m_tppY;
    m_randLinks = 240;  // lblZeile has a fixed design size

    verbinden();
    FensterAnordnen();

    // The data folder, every missing level of it; reported once when it cannot be made.
    const QString& daten = m_werte.DatenPfad;
    if (!Pfade::PfadExistiert(daten) && !Pfade::OrdnerAnlegen(daten))
        m_dienste.meldung->Zeigen(
            {.text = QStringLiteral("Der Datenordner „%1“ konnte nicht angelegt werden.").arg(daten) + CRLF +
                     QStringLiteral("Aufgaben und Zustände lassen sich erst speichern, wenn es ihn gibt."),
             .titel = QStringLiteral("Achtung!"),
             .symbol = MeldungsSymbol::Ausruf});
    m_optPruefung[0]->setChecked(true);
    b.optPruefungKlick(0);
    menueZeigen();
}

void frmSudoku::steuerelementeBauen() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/quintavel.png")));
    m_mitte = new QWidget(this);
    m_mitte->setObjectName(QStringLiteral("mitte"));
    setCentralWidget(m_mitte);
    hintergrund(m_mitte, Farbe::Weiss);
    hintergrund(this, Farbe::Weiss);

    m_fraSudoku = new QFrame(m_mitte);
    m_fraSudoku->setObjectName(QStringLiteral("fraSudoku"));
    hintergrund(m_fraSudoku, Farbe::Schwarz);  // shows through the gaps as the grid lines

    m_zellenSchrift = schrift(QStringLiteral("Times New Roman"), 36);
    for (int i = 0; i < 81; ++i) {
        auto* z = new Zellenfeld(i, m_fraSudoku);
        z->setAccessibleName(QStringLiteral("Zeile %1 Spalte %2").arg(ZeileVon(i)).arg(SpalteVon(i)));
        m_zellen[i] = z;
    }
    // Markers are created after the cells, so they lie in front of them. One palette serves all.
    QPalette markerFarben = m_fraSudoku->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        markerFarben.setColor(gruppe, QPalette::Window, FarbeVonColorref(Farbe::Weiss));
        markerFarben.setColor(gruppe, QPalette::WindowText, FarbeVonColorref(0x00008000));
    }
    for (int k = 0; k < 729; ++k) {
        auto* l = new QLabel(QString::number(k % 9 + 1), m_fraSudoku);
        l->setObjectName(QStringLiteral("txtKleineZahlen_%1").arg(k));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setPalette(markerFarben);
        l->setEnabled(false);  // takes neither focus nor mouse: a click on it reaches nothing
        l->hide();
        m_marker[k] = l;
    }

    const QFont nummern = dialogSchrift(9.75, true);
    for (int i = 0; i < 9; ++i) {
        m_lblSpalte[i] = new QLabel(QString::number(i + 1), m_mitte);
        m_lblSpalte[i]->setObjectName(QStringLiteral("lblSpalte_%1").arg(i));
        m_lblZeile[i] = new QLabel(QString::number(i + 1), m_mitte);
        m_lblZeile[i]->setObjectName(QStringLiteral("lblZeile_%1").arg(i));
        for (QLabel* l : {m_lblSpalte[i], m_lblZeile[i]}) {
            l->setFont(nummern);
            l->setAlignment(Qt::AlignCenter);
            farbeSetzen(l, QPalette::WindowText, 0x00C00000);
        }
    }

    m_fraInput = new QFrame(m_fraSudoku);
    m_fraInput->setObjectName(QStringLiteral("fraInput"));
    hintergrund(m_fraInput, 0x00800000);
    for (int k = 0; k < 11; ++k) {
        const QString text = k < 9 ? QString::number(k + 1) : (k == 9 ? QStringLiteral("C") : QStringLiteral("ESC"));
        auto* knopf = new QPushButton(text, m_fraInput);
        knopf->setObjectName(QStringLiteral("cmdNum_%1").arg(k));
        knopf->setFocusPolicy(Qt::NoFocus);  // the current cell keeps the focus
        knopf->setFont(dialogSchrift(9.75));
        knopf->setFlat(true);
        hintergrund(knopf, 0x008080FF);
        farbeSetzen(knopf, QPalette::Button, 0x008080FF);
        knopf->setAccessibleName(text);
        connect(knopf, &QPushButton::clicked, this, [this, k] { m_brett->cmdNumKlick(k); });
        m_cmdNum[k] = knopf;
    }
    m_fraInput->hide();

    m_lstStatistik = new QListWidget(m_mitte);
    m_lstStatistik->setObjectName(QStringLiteral("lstStatistik"));
    m_lstStatistik->setFont(dialogSchrift(9.75));
    m_lstStatistik->setAccessibleName(QStringLiteral("Statistik"));
    hilfeIdSetzen(m_lstStatistik, 4800);
    m_lblStatistik = new QLabel(QStringLiteral("Statistik"), m_mitte);
    m_lblStatistik->setObjectName(QStringLiteral("lblStatistik"));

    m_lstMoegliche = new QListWidget(m_mitte);
    m_lstMoegliche->setObjectName(QStringLiteral("lstMoegliche"));
    m_lstMoegliche->setFont(dialogSchrift(9.75));
    m_lstMoegliche->setAccessibleName(QStringLiteral("Mögliche Einträge"));
    m_lstMoegliche->setItemDelegate(new TabDelegate(TabStopps, m_lstMoegliche));
    m_lstMoegliche->setUniformItemSizes(true);
    m_lstMoegliche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lblMoegliche = new QLabel(QStringLiteral("Mögliche Einträge"), m_mitte);
    m_lblMoegliche->setObjectName(QStringLiteral("lblMoegliche"));
    for (QLabel* l : {m_lblStatistik, m_lblMoegliche}) {
        l->setFont(nummern);
        l->setAlignment(Qt::AlignCenter);
        farbeSetzen(l, QPalette::WindowText, 0x00C00000);
    }

    m_chkAusblenden = new QCheckBox(QStringLiteral("Festgelegte ausblenden"), m_mitte);
    m_chkAusblenden->setObjectName(QStringLiteral("chkAusblenden"));
    m_chkAusblenden->setAccessibleName(QStringLiteral("Festgelegte ausblenden"));

    m_fraHilfe = new QFrame(m_mitte);
    m_fraHilfe->setObjectName(QStringLiteral("fraHilfe"));
    hintergrund(m_fraHilfe, Farbe::Weiss);
    m_txtHilfe = new Notizeditor(m_fraHilfe);
    m_txtHilfe->setFont(dialogSchrift(9.75));
    m_txtHilfe->setAccessibleName(QStringLiteral("Meine Notizen"));
    farbeSetzen(m_txtHilfe, QPalette::Base, Farbe::Gelb);
    hilfeIdSetzen(m_txtHilfe, 5000);
    m_cmdIstOk = new QPushButton(QStringLiteral("&Übernehmen"), m_fraHilfe);
    m_cmdIstOk->setObjectName(QStringLiteral("cmdIstOk"));
    hintergrund(m_cmdIstOk, Farbe::Gelb);
    farbeSetzen(m_cmdIstOk, QPalette::Button, Farbe::Gelb);
    m_fraHilfe->hide();

    m_lblHinweis = new QLabel(m_mitte);
    m_lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    m_lblHinweis->setFont(dialogSchrift(12, true));
    farbeSetzen(m_lblHinweis, QPalette::WindowText, Farbe::Rot);
    m_lblHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblHinweis->setWordWrap(true);

    m_fraHow = new QGroupBox(QStringLiteral("Einstellungen"), m_mitte);
    m_fraHow->setObjectName(QStringLiteral("fraHow"));
    m_fraHow->setFont(dialogSchrift(12));
    hilfeIdSetzen(m_fraHow, 4900);
    const char* optionen[3] = {"&Keine Prüfung", "&Einfache Prüfung", "&Lösungsprüfung"};
    for (int k = 0; k < 3; ++k) {
        auto* o = new QRadioButton(QString::fromUtf8(optionen[k]), m_fraHow);
        o->setObjectName(QStringLiteral("optPruefung_%1").arg(k));
        o->setFont(dialogSchrift(9.75));
        o->setAccessibleName(QString::fromUtf8(optionen[k]).remove(QLatin1Char('&')));
        hilfeIdSetzen(o, 4900);
        connect(o, &QRadioButton::clicked, this, [this, k] { m_brett->optPruefungKlick(k); });
        m_optPruefung[k] = o;
    }

    m_lblMeldung = new QLabel(m_mitte);
    m_lblMeldung->setObjectName(QStringLiteral("lblMeldung"));
    m_lblMeldung->setWordWrap(true);
    m_lblMeldung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblMeldung->setTextFormat(Qt::PlainText);

    const QString autor = QString::fromUtf8(Versionsinfo::Autor);
    for (int k = 0; k < 2; ++k) {
        m_lblId[k] = new QLabel(autor, m_mitte);
        m_lblId[k]->setObjectName(QStringLiteral("lblId_%1").arg(k));
        m_lblId[k]->setFont(dialogSchrift(12, true));
    }
    farbeSetzen(m_lblId[1], QPalette::WindowText, 0x00AAAAAA);
    m_lblId[1]->lower();  // the grey shadow lies behind the credit line
    hilfeIdSetzen(m_lblId[0], 4746);
    m_lblId[1]->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_cmdTesten = new QPushButton(QStringLiteral("&Testen"), m_mitte);
    m_cmdTesten->setObjectName(QStringLiteral("cmdTesten"));
    m_cmdTesten->setDefault(true);
    m_cmdTesten->setFocusPolicy(Qt::TabFocus);
}

void frmSudoku::menuesBauen() {
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("menueleiste"));
    auto eintrag = [this](QMenu* menue, const char* name, const char* text) {
        QAction* a = menue->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto untermenue = [](QMenu* menue, const char* name, const char* text) {
        QMenu* m = menue->addMenu(QString::fromUtf8(text));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto trenner = [](QMenu* menue, const char* name) { menue->addSeparator()->setObjectName(QString::fromLatin1(name)); };
    auto klick = [this](QAction* a, auto f) { connect(a, &QAction::triggered, this, f); };

    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("menDatei"));
    klick(eintrag(datei, "menDateiEinfach", "Einfaches &Beispiel"), [this] { m_brett->BeispielLaden(); });
    trenner(datei, "menDateiSep0");
    QMenu* aufgabe = untermenue(datei, "menDateiAufgabe", "&Aufgabe");
    klick(eintrag(aufgabe, "menDateiAufgabeFestlegen", "&Festlegen"), [this] { m_brett->Festlegen(); });
    klick(eintrag(aufgabe, "menDateiAufgabeSpeichern", "&Speichern"), [this] { m_datei->AufgabeSpeichernKlick(); });
    klick(eintrag(aufgabe, "menDateiAufgabeSpeichernUnter", "Speichern &Unter"),
          [this] { m_datei->AufgabeSpeichernUnterKlick(); });
    klick(eintrag(aufgabe, "menDateiAufgabeLaden", "&Laden"), [this] { m_datei->AufgabeLadenKlick(); });
    QMenu* loesung = untermenue(datei, "menDateiLoesung", "&Lösung");
    klick(eintrag(loesung, "menDateiLoesungSpeichern", "&Speichern"), [this] { m_datei->LoesungSpeichernKlick(); });
    klick(eintrag(loesung, "menDateiLoesungLaden", "&Laden"), [this] { m_brett->NichtVerfuegbar(); });
    QMenu* zustand = untermenue(datei, "menDateiZustand", "&Zustand");
    klick(eintrag(zustand, "menDateiZustandEinfrieren", "&Einfrieren"), [this] { m_datei->ZustandEinfrierenKlick(); });
    klick(eintrag(zustand, "menDateiZustandAuftauen", "&Auftauen"), [this] { m_datei->ZustandAuftauenKlick(); });
    trenner(datei, "menDateiSep1");
    klick(eintrag(datei, "menDateiBeenden", "&Beenden"), [this] { close(); });

    QMenu* bearb = leiste->addMenu(QStringLiteral("&Bearbeiten"));
    bearb->setObjectName(QStringLiteral("menBearb"));
    klick(eintrag(bearb, "menBearbZurueck", "&Zurück"), [this] { m_brett->menBearbZurueckKlick(); });
    klick(eintrag(bearb, "menBearbFont", "&Zeichensatz einstellen"), [this] { ZeichensatzEinstellen(); });
    klick(eintrag(bearb, "menBearbClearInput", "&Eigene Eingaben löschen"), [this] { m_brett->EigeneEingabenLoeschen(); });
    klick(eintrag(bearb, "menBearbFreigeben", "Alle Felder &freigeben"), [this] { m_brett->AllesFreigeben(); });
    klick(eintrag(bearb, "menBearbClear", "Alles &Löschen"), [this] { m_brett->AllesLoeschen(); });
    klick(eintrag(bearb, "menBearbeitenAllesNeu", "&Neue Aufgabe"), [this] { m_brett->NeueAufgabe(); });

    // The cell popup menu: a menu of the window that the menu bar never shows.
    m_menSichtbarkeit = new QMenu(QStringLiteral("Sichtbarkeit"), this);
    m_menSichtbarkeit->setObjectName(QStringLiteral("menSichtbarkeit"));
    QMenu* s = m_menSichtbarkeit;
    klick(eintrag(s, "menSichtbarkeitNotizen", "Notiz &selbst bearbeiten"),
          [this] { m_brett->menSichtbarkeitNotizenKlick(); });
    klick(eintrag(s, "menSichtbarkeitNotizenAutomatisch", "Notiz &automatisch"),
          [this] { m_brett->menSichtbarkeitNotizenAutomatischKlick(); });
    klick(eintrag(s, "menSichtbarkeitAlleNotizenAutomatisch", "Alle &Notizen automatisch"),
          [this] { m_brett->menSichtbarkeitAlleNotizenAutomatischKlick(); });
    klick(eintrag(s, "menSichtbarkeitNotizLoeschen", "Noti&z löschen"),
          [this] { m_brett->menSichtbarkeitNotizLoeschenKlick(); });
    klick(eintrag(s, "menSichtbarkeitNotizenLoeschen", "Alle Notizen &löschen"),
          [this] { m_brett->menSichtbarkeitNotizenLoeschenKlick(); });
    trenner(s, "menSichtbarkeitSep");
    m_streichen = eintrag(s, "mensichtbarkeitStreichen", "wechselt");
    klick(m_streichen, [this] { m_brett->mensichtbarkeitStreichenKlick(); });
    m_menSichtbarkeitKleineZahlen = untermenue(s, "menSichtbarkeitKleineZahlen", "Mögliche Zahlen anzeigen");
    QMenu* ausblenden = untermenue(s, "menSichtbarkeitKleineZahlenLoeschen", "Mögliche Zahlen ausblenden");
    for (int n = 1; n <= 10; ++n) {
        const QString zeigen = n < 10 ? QStringLiteral("Wo ist %1 möglich?").arg(n) : QStringLiteral("Wo sind 1 bis 9 möglich?");
        const QString weg = n < 10 ? QStringLiteral("für die %1").arg(n) : QStringLiteral("für 1 bis 9");
        QAction* a = m_menSichtbarkeitKleineZahlen->addAction(zeigen);
        a->setObjectName(QStringLiteral("menKleineZahlen_%1").arg(n));
        klick(a, [this, n] { m_brett->menKleineZahlenKlick(n); });
        QAction* b = ausblenden->addAction(weg);
        b->setObjectName(QStringLiteral("menKleineZahlenLoeschen_%1").arg(n));
        b->setEnabled(false);
        klick(b, [this, n] { m_brett->menKleineZahlenLoeschenKlick(n); });
        m_menKleineZahlen[n] = a;
        m_menKleineZahlenLoeschen[n] = b;
    }

    m_menBearbFont = aktion(QStringLiteral("menBearbFont"));
    m_menBearbZurueck = aktion(QStringLiteral("menBearbZurueck"));
    m_menDateiLoesungSpeichern = aktion(QStringLiteral("menDateiLoesungSpeichern"));

    QMenu* ansicht = leiste->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("menAnsicht"));
    QAction* statistik = eintrag(ansicht, "menAnsichtStatistik", "&Statistik");
    statistik->setCheckable(true);
    klick(statistik, [this] { m_brett->menAnsichtStatistikKlick(); });
    m_menAnsichtStatistik = statistik;
    QAction* moegliche = eintrag(ansicht, "menAnsichtMoegliche", "Mögliche &Einträge");
    m_menAnsichtMoegliche = moegliche;
    moegliche->setCheckable(true);
    klick(moegliche, [this] {
        const int richtung = m_brett->menAnsichtMoeglicheKlick();
        setFixedWidth(width() + richtung * m_lstMoegliche->width());
    });

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("menHilfe"));
    klick(eintrag(hilfe, "menHilfeInhalt", "Gesamt-&Inhaltsverzeichnis"),
          [this] { m_dienste.hilfe->Themenliste(m_werte.HilfeDatei); });
    klick(eintrag(hilfe, "menHilfeProgramm", "Das& Programm"),
          [this] { m_dienste.hilfe->Thema(m_werte.HilfeDatei, 200); });
    klick(eintrag(hilfe, "menhHilfeWiki", "Wikipedia-Beschreibung (&D)"),
          [this] { m_dienste.hilfe->Inhalt(m_werte.WikiDatei); });
    trenner(hilfe, "menHilfeSep");
    klick(eintrag(hilfe, "menHilfeInfo", "&Info"), [this] { m_dienste.meldung->Zeigen(InfoMeldung()); });
    klick(eintrag(hilfe, "menHilfeAutor", "&Autor"),
          [this] { m_dienste.hilfe->Thema(m_werte.HilfeDatei, 4746); });

    // What's This with Shift+F1, also where the window manager draws no title-bar button
    QAction* wasIstDas = QWhatsThis::createAction(this);
    wasIstDas->setObjectName(QStringLiteral("wasIstDas"));
    addAction(wasIstDas);
}

bool frmSudoku::MenueFarbeSetzen(int modus, std::uint32_t farbe, int nummer, bool mitUntermenues) {
    QMenuBar* leiste = menuBar();
    if (!leiste) return false;
    auto faerben = [farbe](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, FarbeVonColorref(farbe));
        p.setColor(QPalette::Base, FarbeVonColorref(farbe));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    QList<QMenu*> menues;
    for (QAction* a : leiste->actions())
        if (a->menu()) menues << a->menu();
    switch (modus) {
    case 1:
        faerben(leiste);
        return true;
    case 2: {
        if (nummer == 0) return MenueFarbeSetzen(1, farbe, 0, false);
        if (nummer < 1 || nummer > menues.size()) return false;
        QMenu* m = menues[nummer - 1];
        faerben(m);
        if (mitUntermenues)
            for (QMenu* u : m->findChildren<QMenu*>()) faerben(u);
        return true;
    }
    case 3:
        // The window manager owns the system menu; there is nothing of ours to colour.
        return false;
    default:
        return false;
    }
}

void frmSudoku::hilfeIdSetzen(QWidget* w, int id) {
    w->setProperty("WhatsThisHelpID", id);
    w->setWhatsThis(QStringLiteral("Hilfethema %1").arg(id));
    w->installEventFilter(this);
}

bool frmSudoku::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::WhatsThis) {
        const int id = obj->property("WhatsThisHelpID").toInt();
        if (id) {
            m_dienste.hilfe->Popup(m_werte.HilfeDatei, id);
            QWhatsThis::leaveWhatsThisMode();  // one topic per click, then back to normal input
            e->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(obj, e);
}

void frmSudoku::verbinden() {
    Brett* b = m_brett.get();
    for (Zellenfeld* z : m_zellen) {
        connect(z, &QLineEdit::textEdited, this, [b, z](const QString& t) { b->ZelleSchreiben(z->index(), t); });
        connect(z, &Zellenfeld::fokusErhalten, b, &Brett::FokusErhalten);
        connect(z, &Zellenfeld::mausGedrueckt, this, &frmSudoku::zelleMaus);
        connect(z, &Zellenfeld::tastenfeldGewuenscht, b, &Brett::MausInput);
        connect(z, &Zellenfeld::pfeil, this, &frmSudoku::zellePfeil);
        connect(z, &Zellenfeld::abgewiesen, this, [this] { m_dienste.klang->Piepen(); });
        hilfeIdSetzen(z, 7000);
    }
    connect(m_lstMoegliche, &QListWidget::itemClicked, this,
            [this, b](QListWidgetItem* it) { b->lstMoeglicheKlick(m_lstMoegliche->row(it)); });
    connect(m_lstMoegliche, &QListWidget::itemDoubleClicked, this,
            [this, b](QListWidgetItem* it) { b->lstMoeglicheDoppelKlick(m_lstMoegliche->row(it)); });
    connect(m_chkAusblenden, &QCheckBox::clicked, b, &Brett::chkAusblendenKlick);
    connect(m_cmdTesten, &QPushButton::clicked, b, &Brett::cmdTestenKlick);
    connect(m_cmdIstOk, &QPushButton::clicked, this, [this, b] {
        if (m_notizEditorZelle >= 0) b->NotizBearbeitet(m_notizEditorZelle, m_txtHilfe->notizText());
        b->cmdIstOkKlick();
    });
    connect(m_txtHilfe, &QPlainTextEdit::textChanged, this, [this, b] {
        if (!m_notizWirdGesetzt && m_notizEditorZelle >= 0) b->NotizBearbeitet(m_notizEditorZelle, m_txtHilfe->notizText());
    });
    connect(m_txtHilfe, &Notizeditor::abgewiesen, this, [this] { m_dienste.klang->Piepen(); });
    connect(m_txtHilfe, &Notizeditor::zuLang, this, [this] {
        m_dienste.meldung->Zeigen(
            {.text = Notizeditor::ZuLangText(), .titel = QStringLiteral("Notiz"), .symbol = MeldungsSymbol::Ausruf});
    });

    connect(b, &Brett::zelleGeaendert, this, &frmSudoku::zelleZeigen);
    connect(b, &Brett::moeglicheGeaendert, this, &frmSudoku::moeglicheZeigen);
    connect(b, &Brett::statistikGeaendert, this, &frmSudoku::statistikZeigen);
    connect(b, &Brett::hinweisGeaendert, this, [this, b] { m_lblHinweis->setText(b->lblHinweis()); });
    connect(b, &Brett::meldungGeaendert, this, [this, b] { m_lblMeldung->setText(mitZeilenumbruch(b->lblMeldung())); });
    connect(b, &Brett::titelGeaendert, this, [this, b] { setWindowTitle(b->Titel()); });
    connect(b, &Brett::menueGeaendert, this, &frmSudoku::menueZeigen);
    connect(b, &Brett::ansichtGeaendert, this, &frmSudoku::ansichtZeigen);
    connect(b, &Brett::markerGeaendert, this, [this](int k, bool sichtbar) { m_marker[k]->setVisible(sichtbar); });
    connect(b, &Brett::notizGeaendert, this, [this](int n) { if (n == m_notizEditorZelle) notizEditorZeigen(); });
    connect(b, &Brett::notizEditorGeaendert, this, &frmSudoku::notizEditorZeigen);
    connect(b, &Brett::fokusAngefordert, this, &frmSudoku::fokusSetzen);
    connect(b, &Brett::tastenfeldGeaendert, this, &frmSudoku::tastenfeldZeigen);

    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sitzung) {
        if (sitzung.allowsInteraction() && !schliessenFragen()) sitzung.cancel();
    });
}

// --- layout ------------------------------------------------------------------------------------

void frmSudoku::FensterAnordnen() {
    // Measurements in twips, as the layout takes them.
    const int p = m_tppX, q = m_tppY;
    AnordnungsEingabe e;
    e.TwipsProPixelX = p;
    e.TwipsProPixelY = q;
    e.s = QFontMetrics(m_zellenSchrift).height() * q;
    QFont markerSchrift = font();
    markerSchrift.setPointSize(std::max(1, int(std::lround(m_zellenSchrift.pointSizeF())) / 4));
    e.m = QFontMetrics(markerSchrift).height() * q;
    m_randOben = QFontMetrics(m_lblSpalte[0]->font()).height() * q;
    e.RandLinks = m_randLinks;
    e.RandOben = m_randOben;
    auto groesse = [p, q](QLabel* l) {
        const QFontMetrics fm(l->font());
        return Groesse{(fm.horizontalAdvance(l->text()) + 2) * p, fm.height() * q};
    };
    for (int i = 0; i < 9; ++i) {
        e.lblSpalte[i] = groesse(m_lblSpalte[i]);
        e.lblZeile[i] = Groesse{240, 240};
    }
    e.lblStatistik = groesse(m_lblStatistik);
    e.lblMoegliche = groesse(m_lblMoegliche);
    e.lblId = {groesse(m_lblId[0]), groesse(m_lblId[1])};
    e.lstStatistikTopVorher = m_lstStatistikTop;
    m_anordnung = ::FensterAnordnen(e);
    m_lstStatistikTop = m_anordnung.lstStatistik.Top;

    for (Zellenfeld* z : m_zellen) z->setFont(m_zellenSchrift);
    // The markers take the frame's font; the cells and keypad buttons carry fonts of their own.
    m_fraSudoku->setFont(markerSchrift);
    m_brett->NotizenGrundstellung();
    anordnungAnwenden();
}

void frmSudoku::anordnungAnwenden() {
    const int p = m_tppX, q = m_tppY;
    auto px = [p, q](const Rechteck& r) {
        return QRect(r.Left / p, r.Top / q, std::max(1, (r.Width + p / 2) / p), std::max(1, (r.Height + q / 2) / q));
    };
    const Anordnung& a = m_anordnung;
    for (int i = 0; i < 81; ++i) m_zellen[i]->setGeometry(px(a.txtSudoku[i]));
    for (int k = 0; k < 729; ++k) m_marker[k]->setGeometry(px(a.txtKleineZahlen[k]));
    m_fraSudoku->setGeometry(px(a.fraSudoku));
    for (int i = 0; i < 9; ++i) {
        m_lblSpalte[i]->setGeometry(px(a.lblSpalte[i]));
        m_lblZeile[i]->setGeometry(px(a.lblZeile[i]));
    }
    m_lstStatistik->setGeometry(px(a.lstStatistik));
    m_lblStatistik->setGeometry(px(a.lblStatistik));
    m_fraHilfe->setGeometry(px(a.fraHilfe));
    const QRect hilfe = px(a.fraHilfe);
    m_txtHilfe->setGeometry(0, 0, hilfe.width(), 1215 / q);
    m_cmdIstOk->setGeometry(0, 1200 / q, hilfe.width(), 375 / q);
    m_lblHinweis->setGeometry(px(a.lblHinweis));
    m_lstMoegliche->setGeometry(px(a.lstMoegliche));
    listenSchriftAnpassen();
    m_lblMoegliche->setGeometry(px(a.lblMoegliche));
    m_chkAusblenden->setGeometry(px(a.chkAusblenden));
    m_fraHow->setGeometry(px(a.fraHow));
    // The option buttons keep their design places unless their captions need more room.
    const int optLeft[3] = {120, 1800, 3720}, optBreite[3] = {1335, 1575, 1695};
    int links = 0;
    for (int k = 0; k < 3; ++k) {
        const QSize hint = m_optPruefung[k]->sizeHint();
        links = std::max(links, optLeft[k] / p);
        const int breite = std::max(optBreite[k] / p, hint.width());
        m_optPruefung[k]->setGeometry(links, 360 / q, breite, std::max(255 / q, hint.height()));
        links += breite + 4;
    }
    if (links > m_fraHow->width()) m_fraHow->resize(links + 4, m_fraHow->height());
    {
        QRect chk = m_chkAusblenden->geometry();
        chk.setWidth(std::max(chk.width(), m_chkAusblenden->sizeHint().width()));
        m_chkAusblenden->setGeometry(chk);
    }
    m_lblId[0]->setGeometry(px(a.lblId[0]));
    m_lblId[1]->setGeometry(px(a.lblId[1]));
    m_cmdTesten->setGeometry(px(a.cmdTesten));
    m_lblMeldung->setGeometry(px(a.lblMeldung));
    // The status and hint labels end where the list of possible entries begins, so their text
    // wraps instead of running under the list.
    for (QLabel* l : {m_lblMeldung, m_lblHinweis}) {
        QRect r = l->geometry();
        r.setRight(std::min(r.right(), m_lstMoegliche->geometry().left() - 4));
        l->setGeometry(r);
    }
    m_fraInput->resize(TastenfeldBreite / p, TastenfeldHoehe / q);
    for (int k = 0; k < 11; ++k) m_cmdNum[k]->setGeometry(px(TastenfeldKnopf(k)));

    // The layout gives the outer size; the client area is what remains inside the frame and below
    // the menu bar. Title bar and borders are taken as the usual 30 and 8 pixels.
    const int breite = a.FensterBreite / p - 8;
    const int hoehe = a.FensterHoehe / q - 30 - menuBar()->sizeHint().height();
    int sichtbareBreite = breite;
    if (!m_brett->lstMoeglicheSichtbar()) sichtbareBreite -= px(a.lstMoegliche).width();
    m_mitte->setMinimumSize(0, 0);
    setFixedSize(sichtbareBreite, hoehe + menuBar()->sizeHint().height());
}

void frmSudoku::listenSchriftAnpassen() {
    // The list keeps the design font unless this system's substitute is too wide for the three
    // columns; then it steps down until the widest line fits.
    const int platz = m_lstMoegliche->width() - m_lstMoegliche->verticalScrollBar()->sizeHint().width() - 10;
    const QString breiteste[2] = {QStringLiteral("\tZeile 9  Spalte 9:   \t9\tfestgelegt"),
                                  QStringLiteral("\tZeile 9  Spalte 9:   \t1 2 3 4 5 6 7 8 9 ")};
    QFont f = dialogSchrift(9.75);
    while (f.pointSizeF() > 7.0 && std::max(TabDelegate::Breite(breiteste[0], f, TabStopps),
                                            TabDelegate::Breite(breiteste[1], f, TabStopps)) > platz)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    m_lstMoegliche->setFont(f);
}

void frmSudoku::ZeichensatzEinstellen() {
    FontChoice wahl;
    wahl.strFaceName = m_zellenSchrift.family();
    wahl.lPointSize = int(std::lround(m_zellenSchrift.pointSizeF()));
    wahl.bBold = m_zellenSchrift.bold();
    wahl.bItalic = m_zellenSchrift.italic();
    wahl.lTextColor = m_brett->NormalFarbe();
    const QString name = m_dienste.dialoge->ShowFontDialog(wahl);
    // A cancelled dialog changes nothing: the task on the board stays.
    if (name.isEmpty()) return;
    QFont neu(name);
    neu.setPointSize(wahl.lPointSize);
    neu.setBold(wahl.bBold);
    neu.setItalic(wahl.bItalic);
    m_zellenSchrift = neu;
    m_brett->SetzeNormalFarbe(wahl.lTextColor);
    FensterAnordnen();
    m_brett->AufgabeNeuEintragen();
}

// --- rendering ---------------------------------------------------------------------------------

void frmSudoku::zelleZeigen(int i) {
    const Zelle& z = m_brett->zelle(i);
    Zellenfeld* f = m_zellen[i];
    if (f->text() != z.Text) f->setText(z.Text);
    f->setReadOnly(z.Locked);
    QPalette pal = f->palette();
    const QColor hinten = FarbeVonColorref(z.BackColor);
    const QColor vorn = FarbeVonColorref(z.ForeColor);
    if (pal.color(QPalette::Base) != hinten || pal.color(QPalette::Text) != vorn) {
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(g, QPalette::Base, hinten);
            pal.setColor(g, QPalette::Text, vorn);
        }
        f->setPalette(pal);
    }
    if (f->property("WhatsThisHelpID").toInt() != z.WhatsThisHelpID && z.WhatsThisHelpID)
        f->setProperty("WhatsThisHelpID", z.WhatsThisHelpID);
}

void frmSudoku::moeglicheZeigen() {
    const QStringList& zeilen = m_brett->lstMoegliche();
    m_lstMoegliche->setUpdatesEnabled(false);
    m_lstMoegliche->clear();
    m_lstMoegliche->addItems(zeilen);
    m_lstMoegliche->setUpdatesEnabled(true);
}

void frmSudoku::statistikZeigen() {
    m_lstStatistik->clear();
    m_lstStatistik->addItems(m_brett->lstStatistik());
}

void frmSudoku::menueZeigen() {
    const MenueZustand& m = m_brett->Menue();
    m_menBearbFont->setEnabled(m.menBearbFont);
    m_menBearbZurueck->setEnabled(m.menBearbZurueck);
    m_menDateiLoesungSpeichern->setEnabled(m.menDateiLoesungSpeichern);
    m_menAnsichtStatistik->setChecked(m.menAnsichtStatistik);
    m_menAnsichtMoegliche->setChecked(m.menAnsichtMoegliche);
    for (int n = 1; n <= 10; ++n) {
        m_menKleineZahlen[n]->setEnabled(m.menKleineZahlen[n]);
        m_menKleineZahlenLoeschen[n]->setEnabled(m.menKleineZahlenLoeschen[n]);
    }
    m_streichen->setText(m.mensichtbarkeitStreichen);
    m_streichen->setEnabled(m.mensichtbarkeitStreichenEnabled);
    m_menSichtbarkeitKleineZahlen->setTitle(m.menSichtbarkeitKleineZahlen);
}

void frmSudoku::ansichtZeigen() {
    const Brett& b = *m_brett;
    m_lstStatistik->setVisible(b.lstStatistikSichtbar());
    m_lblStatistik->setVisible(b.lstStatistikSichtbar());
    m_lstMoegliche->setVisible(b.lstMoeglicheSichtbar());
    m_lblMoegliche->setVisible(b.lstMoeglicheSichtbar());
    m_chkAusblenden->setVisible(b.lstMoeglicheSichtbar());
    m_chkAusblenden->setChecked(b.FestgelegteAusblenden());
    if (!m_optPruefung[b.PruefungsModus()]->isChecked()) m_optPruefung[b.PruefungsModus()]->setChecked(true);
}

void frmSudoku::notizEditorZeigen() {
    const int n = m_brett->NotizEditorFeld();
    m_notizEditorZelle = n;
    if (n < 0) {
        m_fraHilfe->hide();
        return;
    }
    m_notizWirdGesetzt = true;
    m_txtHilfe->setzeNotizText(m_brett->notiz(n).Text);
    m_notizWirdGesetzt = false;
    m_txtHilfe->setReadOnly(m_brett->notiz(n).Locked);
    m_fraHilfe->show();
    m_fraHilfe->raise();
}

void frmSudoku::tastenfeldZeigen() {
    if (!m_brett->TastenfeldSichtbar()) {
        m_fraInput->hide();
        return;
    }
    const int i = m_brett->TastenfeldZelle();
    const auto [links, oben] =
        TastenfeldPosition(i, m_anordnung.txtSudoku[i], TastenfeldBreite, TastenfeldHoehe, m_tppX, m_tppY);
    m_fraInput->move(links / m_tppX, oben / m_tppY);
    m_fraInput->show();
    m_fraInput->raise();
}

void frmSudoku::fokusSetzen(int i) {
    Zellenfeld* z = m_zellen[i];
    z->setFocus(Qt::OtherFocusReason);
    if (!z->isReadOnly()) z->selectAll();
}

// --- events ------------------------------------------------------------------------------------

void frmSudoku::zelleMaus(int i, Qt::MouseButton knopf, QPoint global) {
    Brett::Maustaste taste = Brett::Maustaste::Links;
    if (knopf == Qt::RightButton) taste = Brett::Maustaste::Rechts;
    else if (knopf == Qt::MiddleButton) taste = Brett::Maustaste::Mitte;
    else if (knopf != Qt::LeftButton) return;
    if (m_brett->MausGedrueckt(i, taste) && popupOeffnen) m_menSichtbarkeit->popup(global);
}

void frmSudoku::zellePfeil(int i, int taste) {
    switch (taste) {
    case Qt::Key_Left: m_brett->PfeilTaste(i, Brett::Pfeil::Links); break;
    case Qt::Key_Right: m_brett->PfeilTaste(i, Brett::Pfeil::Rechts); break;
    case Qt::Key_Up: m_brett->PfeilTaste(i, Brett::Pfeil::Hoch); break;
    case Qt::Key_Down: m_brett->PfeilTaste(i, Brett::Pfeil::Runter); break;
    default: break;
    }
}

bool frmSudoku::schliessenFragen() {
    return m_dienste.meldung->Zeigen({.text = QStringLiteral("... beenden?") + CRLF + QStringLiteral("Mit Datenverlust?"),
                                      .titel = QStringLiteral("Programm..."),
                                      .symbol = MeldungsSymbol::Frage,
                                      .knoepfe = MeldungsKnoepfe::JaNeinHilfe,
                                      .vorgabe = Antwort::Ja,
                                      .hilfeDatei = m_werte.PopupHilfeDatei,
                                      .hilfeId = 10}) == Antwort::Ja;
}

void frmSudoku::closeEvent(QCloseEvent* e) {
    if (schliessenFragen()) {
        e->accept();
        QApplication::quit();
    } else {
        e->ignore();
    }
}
