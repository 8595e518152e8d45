// The board as a screen reader sees it: 9 rows (A to I) by 9 columns (1 to 9) of cells with the
// table interface, under the role of a grouping rather than a table (see board_accessible.cpp);
// the cells carry the names a player says, the cursor cell being the focused one.
#pragma once

#include <QAccessible>

class QAccessibleInterface;
class QObject;
class QString;

// The board's role: a grouping, so that a screen reader reads one cell per move.
constexpr QAccessible::Role kBoardRole = QAccessible::Grouping;

// A cell's child index in the table, row first as a reader walks a table; column and row 0 to 8.
constexpr int boardChildIndex(int column, int row) {
    return row * 9 + column;
}

// The accessibility factory for the board widget and the entry popup inside its cells; nothing for
// any other object.
QAccessibleInterface* boardAccessibleFactory(const QString& className, QObject* object);

// Installs the factory for the whole program, once, whichever board is made first: the factory
// serves every board, so installing it belongs to none of them.
void installBoardAccessibility();
