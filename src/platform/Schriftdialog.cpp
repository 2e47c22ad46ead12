// The font dialog: face, size 10 to 48 points, bold, italic and text colour, with a preview.
#include "platform/Schriftdialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

int PunkteRunden(double punkte)
{
    const double unten = std::floor(punkte);
    const double rest = punkte - unten;
    int ganz = int(unten);
    if (rest > 0.5 || (rest == 0.5 && ganz % 2 != 0))
        ++ganz;
    return ganz;
}

Schriftdialog::Schriftdialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Schriftart"));

    cboSchriftart = new QFontComboBox(this);
    cboSchriftart->setObjectName(QStringLiteral("cboSchriftart"));
    // Only faces that exist can be chosen.
    cboSchriftart->setEditable(false);

    spnGroesse = new QDoubleSpinBox(this);
    spnGroesse->setObjectName(QStringLiteral("spnGroesse"));
    spnGroesse->setRange(KleinsteGroesse, GroessteGroesse);
    spnGroesse->setDecimals(1);
    spnGroesse->setSingleStep(0.5);
    spnGroesse->setSuffix(QStringLiteral(" pt"));

    chkFett = new QCheckBox(QStringLiteral("&Fett"), this);
    chkFett->setObjectName(QStringLiteral("chkFett"));
    chkKursiv = new QCheckBox(QStringLiteral("&Kursiv"), this);
    chkKursiv->setObjectName(QStringLiteral("chkKursiv"));

    cmdFarbe = new QPushButton(QStringLiteral("F&arbe..."), this);
    cmdFarbe->setObjectName(QStringLiteral("cmdFarbe"));

    lblVorschau = new QLabel(QStringLiteral("AaBbYyZz 123"), this);
    lblVorschau->setObjectName(QStringLiteral("lblVorschau"));
    lblVorschau->setAlignment(Qt::AlignCenter);
    lblVorschau->setMinimumSize(280, 90);
    lblVorschau->setFrameShape(QFrame::StyledPanel);
    lblVorschau->setAutoFillBackground(true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* schnitt = new QHBoxLayout;
    schnitt->addWidget(chkFett);
    schnitt->addWidget(chkKursiv);
    schnitt->addStretch();

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Schrift&art:"), cboSchriftart);
    formular->addRow(QStringLiteral("&Größe:"), spnGroesse);
    formular->addRow(QStringLiteral("Schriftschnitt:"), schnitt);
    formular->addRow(QStringLiteral("Textfarbe:"), cmdFarbe);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(new QLabel(QStringLiteral("Vorschau:"), this));
    spalte->addWidget(lblVorschau, 1);
    spalte->addWidget(knoepfe);

    connect(cboSchriftart, &QFontComboBox::currentFontChanged, this, &Schriftdialog::vorschauErneuern);
    connect(spnGroesse, &QDoubleSpinBox::valueChanged, this, &Schriftdialog::vorschauErneuern);
    connect(chkFett, &QCheckBox::toggled, this, &Schriftdialog::vorschauErneuern);
    connect(chkKursiv, &QCheckBox::toggled, this, &Schriftdialog::vorschauErneuern);
    connect(cmdFarbe, &QPushButton::clicked, this, [this] {
        if (std::optional<QColor> neu = farbeAuswaehlen(aktuelleFarbe))
            setFarbe(*neu);
    });

    setFarbe(aktuelleFarbe);
}

QString Schriftdialog::schriftart() const { return cboSchriftart->currentFont().family(); }

void Schriftdialog::setSchriftart(const QString& name)
{
    if (!name.isEmpty())
        cboSchriftart->setCurrentFont(QFont(name));
}

double Schriftdialog::groesse() const { return spnGroesse->value(); }
void Schriftdialog::setGroesse(double punkte) { spnGroesse->setValue(punkte); }
bool Schriftdialog::fett() const { return chkFett->isChecked(); }
void Schriftdialog::setFett(bool an) { chkFett->setChecked(an); }
bool Schriftdialog::kursiv() const { return chkKursiv->isChecked(); }
void Schriftdialog::setKursiv(bool an) { chkKursiv->setChecked(an); }
QColor Schriftdialog::farbe() const { return aktuelleFarbe; }

void Schriftdialog::setFarbe(const QColor& farbe)
{
    aktuelleFarbe = farbe;
    QPixmap muster(16, 16);
    muster.fill(farbe);
    cmdFarbe->setIcon(QIcon(muster));
    vorschauErneuern();
}

QFont Schriftdialog::vorschauSchrift() const
{
    QFont schrift = cboSchriftart->currentFont();
    schrift.setPointSizeF(groesse());
    schrift.setBold(fett());
    schrift.setItalic(kursiv());
    return schrift;
}

void Schriftdialog::vorschauErneuern()
{
    lblVorschau->setFont(vorschauSchrift());
    QPalette palette = lblVorschau->palette();
    palette.setColor(QPalette::WindowText, aktuelleFarbe);
    palette.setColor(QPalette::Window, Qt::white);
    lblVorschau->setPalette(palette);
}

std::optional<QColor> Schriftdialog::farbeAuswaehlen(const QColor& aktuell)
{
    const QColor neu = QColorDialog::getColor(aktuell, this, QStringLiteral("Textfarbe"),
                                              QColorDialog::DontUseNativeDialog);
    if (!neu.isValid())
        return std::nullopt;
    return neu;
}
