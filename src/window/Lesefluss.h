// What reaches a screen reader of the cells. Loading a task, thawing a state or clearing the board
// changes dozens of cells at once, and every cell's change is three or four events on the
// accessibility bus (text removed and inserted, caret moved, description changed). A reader that
// gets more than it handles at once sheds what it thinks unimportant: Orca 43, with more than 50
// events waiting, throws away every notification that comes after them, so the status of the
// load was never spoken. So a cell that has no focus sends nothing of its text and caret (a reader
// reads a cell's text when the user comes to it), and the change of its description waits: it is
// sent just before the cell's focus, so the reader knows it when it speaks the cell. The focused
// cell and every other control send everything, but for the change of a cell's selection, which
// the reader hears with the focus.
#pragma once

namespace Lesefluss {
// From now on for the whole program; a second call changes nothing. An update handler installed
// before gets every event that is sent.
void Begrenzen();
}  // namespace Lesefluss
