// The window's look: its colours in one table, the fonts of the design with this system's
// substitutes, and the small helpers that give a control a colour or a font of its own.
#pragma once

#include <QFont>
#include <QPalette>
#include <cstdint>

#include "praesenter/Anzeige.h"

class QWidget;

// Every colour the window itself paints (the cells' colours come from the board), as COLORREF
// values 0x00BBGGRR.
namespace Fensterfarben {
inline constexpr std::uint32_t Hintergrund = Farbe::Weiss;      // window, note frame, menus
inline constexpr std::uint32_t Gitterlinien = Farbe::Schwarz;   // fraSudoku through the gaps
inline constexpr std::uint32_t Zellenschrift = Farbe::Schwarz;  // digits, until a font is chosen
inline constexpr std::uint32_t MarkerGrund = Farbe::Weiss;
inline constexpr std::uint32_t MarkerSchrift = 0x00008000;  // green
inline constexpr std::uint32_t Beschriftung = 0x00C00000;   // row, column and list captions
inline constexpr std::uint32_t Tastenfeld = 0x00800000;     // between the keypad's buttons
inline constexpr std::uint32_t TastenfeldKnopf = 0x008080FF;
inline constexpr std::uint32_t Notiz = Farbe::Gelb;  // note editor and its button
inline constexpr std::uint32_t Hinweis = Farbe::Rot;
inline constexpr std::uint32_t Schatten = 0x00AAAAAA;  // grey copy of the credit line
inline constexpr std::uint32_t TipGrund = Farbe::Gelb;
inline constexpr std::uint32_t TipSchrift = 0x00FF0000;
}  // namespace Fensterfarben

namespace Aussehen {

QFont schrift(const QString& familie, double punkte, bool fett = false);

// The dialog font of the design, or the closest sans serif font this system has.
QFont dialogSchrift(double punkte, bool fett = false);

// A font with every property set, so that a control keeps it instead of taking its parent's.
QFont vorgabeSchrift(QFont f);

void farbeSetzen(QWidget* w, QPalette::ColorRole rolle, std::uint32_t farbe);

void hintergrund(QWidget* w, std::uint32_t farbe);

}  // namespace Aussehen
