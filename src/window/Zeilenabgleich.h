// Brings a list widget's lines to new texts while touching only what differs: a line whose text
// changed gets the new text (the view repaints that line alone), lines that came or went are
// inserted or removed where they differ, and an unchanged line is not touched at all. Lines
// outside the visible part hold their current text as well, so they show it when scrolled to.
#pragma once

#include <QStringList>

class QListWidget;

// True when any line changed.
bool ZeilenAbgleichen(QListWidget* liste, const QStringList& zeilen);

// Clears the selection and the current line, as filling the list anew does.
void AuswahlAufheben(QListWidget* liste);
