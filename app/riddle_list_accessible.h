// The riddle list `Memo1` as a screen reader reads it: every line as the ear needs it ("B2, 3 hoch 2
// minus 5" for "B2 : 3² - 5"), while the window shows and edits the list as it stands. A screen
// reader spells out the list's colons and quote marks and reads a Roman numeral as its value,
// which is the riddle's answer.
#pragma once

class QAccessibleInterface;
class QPlainTextEdit;

// Lines keep their order and the caret keeps its line, so reading by lines follows the caret; within
// a line the caret stands at the same column, or at the line's end where the spoken line is shorter.
QAccessibleInterface* newRiddleListAccessible(QPlainTextEdit* list);
