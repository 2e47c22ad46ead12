// The first stage of "Nächster Schritt": where to look and which technique, without a cell or a
// digit to enter, e.g. "Versteckter Single in Block 5." or "X-Wing für die 5.".
#pragma once

#include <QString>
#include <bitset>

#include "board/Adressen.h"
#include "board/logik/Logik.h"

namespace Schritthinweis {

// The place is the unit (block, then row, then column) that every free cell the step speaks of
// lies in; failing one, the digit every candidate of the step has; failing that, only the
// technique. `gefuellt`: the cells holding a digit, which the reasoning may rest on from afar.
QString OrtText(const Logik::Schritt& schritt, const std::bitset<AnzahlZellen>& gefuellt);

}  // namespace Schritthinweis
