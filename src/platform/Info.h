// The text and the message of "&Info": product, description, version, release date, author credit.
#pragma once
#include "dienste/Meldungsdienst.h"

#include <QString>

// Five lines, each ended by CR LF, the last one too.
QString InfoText();

// The information box: title "Information", the information icon, OK only, no Help button.
Meldung InfoMeldung();
