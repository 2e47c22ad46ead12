// The digit markers: a small marker per cell and digit (729), shown where the digit is still a
// candidate while markers of that digit are switched on.
#pragma once

#include <array>

#include "board/Adressen.h"

// The marker commands' entry for the digits 1 to 9 together, after the entries 1 to 9.
inline constexpr int AlleZiffern = 10;

class Marker {
public:
    static constexpr int Index(int zelle, int ziffer) { return zelle * 9 + ziffer - 1; }

    bool Sichtbar(int k) const { return m_sichtbar[k]; }
    bool SetzeSichtbar(int k, bool sichtbar) {  // false when it already was so
        if (m_sichtbar[k] == sichtbar) return false;
        m_sichtbar[k] = sichtbar;
        return true;
    }
    // Markers of digit n (1..9) are switched on; AlleZiffern: those of all digits were switched on
    // together, and not all switched off together since.
    bool An(int n) const { return m_an[n]; }
    void SetzeAn(int n, bool an) { m_an[n] = an; }

private:
    std::array<bool, AnzahlMarker> m_sichtbar{};
    std::array<bool, AlleZiffern + 1> m_an{};
};
