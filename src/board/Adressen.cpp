#include "board/Adressen.h"

static_assert(ZeileVon(0) == 1 && SpalteVon(0) == 1);
static_assert(ZeileVon(80) == 9 && SpalteVon(80) == 9);
static_assert(FeldNr(5, 5) == 40);
