// The tooltip window as the board sees it: one tip per cell, one title shared by all tips.
#pragma once
#include <QString>

class Tipdienst {
public:
    virtual ~Tipdienst() = default;
    // Registers (or re-registers) the tip of a cell; an empty text shows no tip.
    virtual void AddControl(int feld, const QString& strCaption, bool bCenterToolTip) = 0;
    // icon: 0 none, 1 info, 2 warning, 3 error
    virtual void SetToolTipTitle(const QString& strTitle, int iTitleIcon) = 0;
};
