// The program's one tooltip window: a tip per registered widget, shown after the mouse rests on it,
// one title shared by all tips, optional balloon look. Drawn by us, so it also works while the
// main window is inactive and shows texts exactly as given (no mnemonics, no rich text).
#pragma once
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;
class TipFenster;

class clsToolTipDeluxe {
public:
    // Values a fresh tip window starts with.
    static constexpr int StandardMaxBreite = 300;
    static constexpr int StandardSichtbarZeit = 5000;
    static constexpr int StandardVerzoegerung = 500;
    static constexpr int LaengsteZeit = 32767;

    clsToolTipDeluxe();
    ~clsToolTipDeluxe();
    clsToolTipDeluxe(const clsToolTipDeluxe&) = delete;
    clsToolTipDeluxe& operator=(const clsToolTipDeluxe&) = delete;

    // Creates the tip window, owned by hWndParent (it ends with it). bAlwaysTip: tips also while the
    // owner is inactive. bBalloonTip: rounded with a pointer toward the widget. Applies MaxWidth.
    // Everything else set before starts fresh.
    void Create(QWidget* hWndParent, bool bAlwaysTip, bool bBalloonTip);

    // Width in pixels at which tip texts wrap; 0 or less: no wrapping. Remembered before Create.
    void MaxWidth(int lMaxWidth);
    // Milliseconds a tip stays shown / the mouse must rest first; both clamped to 0..32767.
    void VisibleTime(int lTime);
    void DelayTime(int lTime);
    // Colours as COLORREF 0x00BBGGRR.
    void ToolTipTextColor(quint32 lColor);
    void ToolTipBackColor(quint32 lColor);
    // Name, points, bold, italic, underline and strike-out of objFont; nullptr is ignored.
    void Font(const QFont* objFont);
    // Registers objControl with its tip text; a later call replaces the text, an empty text
    // shows no tip. bCenterToolTip: the tip is centred below the widget instead of at the mouse.
    void AddControl(QWidget* objControl, const QString& strCaption, bool bCenterToolTip);
    // The title above every tip; iTitleIcon 0 none, 1 information, 2 warning, 3 error.
    // An empty title shows neither title nor icon.
    void SetToolTipTitle(const QString& strTitle, int iTitleIcon);

    // The path the mouse takes after resting DelayTime ms on a widget. False when no tip shows.
    bool ZeigeFuer(QWidget* objControl);
    // Hides the tip, as when the mouse leaves the widget.
    void Verbergen();

    // Character height in pixels (negative) for a size in points on a display with dpiY pixels per
    // logical inch: the points rounded half to even, scaled and rounded like MulDiv.
    static int FontHoehe(double punkte, int dpiY);
    static QColor FarbeAusColorref(quint32 lColor);

    // Read access, mainly for tests. Without a window: the start values and nothing registered.
    bool IstErstellt() const;
    int MaxBreite() const { return m_maxBreite; }
    int SichtbarZeit() const;
    int Verzoegerung() const;
    QColor TextFarbe() const;
    QColor HintergrundFarbe() const;
    QFont Schrift() const;
    int SchriftHoehe() const;  // as computed by Font; 0 until a font was set
    bool IstBallon() const;
    QString TextVon(const QWidget* objControl) const;  // empty when not registered
    QString Titel() const;
    int TitelSymbol() const;
    QWidget* ZeigtFuer() const;            // the widget whose tip is showing, or nullptr
    QStringList AngezeigteZeilen() const;  // the showing tip's text lines after wrapping
    int TextBreite() const;                // width of the showing tip's text block in pixels
    QWidget* tipFenster() const;

private:
    QPointer<TipFenster> m_fenster;
    int m_maxBreite = StandardMaxBreite;
};
