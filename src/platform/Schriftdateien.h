// Which of a family's installed files Qt should open. Ghostscript's URW fonts are installed twice,
// as Type 1 and as OpenType, under one family name; Qt takes the foundry it registered first, the
// Type 1 one, whose files take FreeType many times longer to open (several milliseconds at start-up
// for the regular and bold dialog font) for the same glyphs. Asked for with the foundry of its
// OpenType or TrueType file, the family comes from that file.
#pragma once

#include <QList>
#include <QString>

struct Schriftdatei {
    QString giesserei;  // the foundry, as fontconfig and Qt name it
    QString format;     // fontconfig's format: "Type 1", "CFF", "TrueType" ...
};

// The foundry to ask for among the files of one family and style: that of the first OpenType or
// TrueType file, where the style is also installed as Type 1 under another foundry; otherwise
// empty (nothing to gain, or no foundry that names only the faster files).
QString SchnellereGiesserei(const QList<Schriftdatei>& dateien);

// The family with that foundry ("Nimbus Sans [UKWN]") for its regular or bold upright style, as
// fontconfig lists the installed files; the family unchanged where there is none.
QString FamilieMitSchnellererDatei(const QString& familie, bool fett);
