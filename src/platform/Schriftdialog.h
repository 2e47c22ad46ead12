// The font dialog: face, size 10 to 48 points, bold, italic and text colour, with a preview.
#pragma once
#include <QColor>
#include <QDialog>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QPushButton;

// A size in points to whole points, a half to the even neighbour (12.5 -> 12, 13.5 -> 14).
int PunkteRunden(double punkte);

class Schriftdialog : public QDialog {
    Q_OBJECT
public:
    static constexpr double KleinsteGroesse = 10;
    static constexpr double GroessteGroesse = 48;

    explicit Schriftdialog(QWidget* parent = nullptr);

    QString schriftart() const;
    void setSchriftart(const QString& name);
    double groesse() const;
    void setGroesse(double punkte);  // held within 10..48
    bool fett() const;
    void setFett(bool an);
    bool kursiv() const;
    void setKursiv(bool an);
    QColor farbe() const;
    void setFarbe(const QColor& farbe);

    QFont vorschauSchrift() const;
    QPushButton* farbKnopf() const { return m_cmdFarbe; }

protected:
    // Asks for a colour; nothing when the user cancels. Tests replace it.
    virtual std::optional<QColor> farbeAuswaehlen(const QColor& aktuell);

private:
    void vorschauErneuern();

    QFontComboBox* m_cboSchriftart;
    QDoubleSpinBox* m_spnGroesse;
    QCheckBox* m_chkFett;
    QCheckBox* m_chkKursiv;
    QPushButton* m_cmdFarbe;
    QLabel* m_lblVorschau;
    QColor m_aktuelleFarbe = Qt::black;
};
