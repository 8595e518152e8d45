// The entry "Rätsel bis Klasse …" of the context menu of "Neue Aufgabe": the riddles of the next
// tasks for a class, chosen once and kept while the window lives.
#pragma once

#include <functional>

class QAction;
class QObject;

// An action with a submenu of "alle Klassen" and "Klasse 1" to "Klasse 13", exactly one checked
// ("alle Klassen" at first); choosing one calls `chosen` with the grade, 0 for every class.
QAction* riddleGradeAction(QObject* owner, std::function<void(int grade)> chosen);
