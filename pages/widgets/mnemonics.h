// Keyboard reach for a window built from layouts (the Station window): its
// buttons, check boxes, group titles and labels get mnemonics (Alt+letter),
// a form's row label reaches the first box of its row, and a box without a
// label of its own is named, for a screen reader, by the label or check box
// before it in its row.
#pragma once

class QWidget;

// Gives every button, check box, group box and labelled label below window
// a mnemonic letter no other has: the first free initial of its words, else
// its first free letter. A text that already has one keeps it. Call once,
// after the window is built.
void AssignMnemonics(QWidget *window);
