// quadrelo-sheets as the window runs it: a child process found beside the window's own program,
// with a progress dialog whose "Abbrechen" ends it (SIGTERM). So the window itself never blocks
// signals, sets handlers or changes the umask, and every guarantee of the command line (old files
// kept on any failure) holds here too.
#pragma once

#include <QString>

#include "worksheet/sheet_options.h"

class Announcer;
class QWidget;

// quadrelo-sheets beside the window's own program, as the build and the package place them.
QString sheetsProgram();

// A path as a message box shows it: in German quote marks, with the system's separators.
QString quotedPath(const QString& path);

// Writes the set of `options` (its progress lines asked for) under a progress dialog over
// `parent`; the progress is said by `announcer` now and then. True when written; false when
// cancelled or failed, the user told why in a box.
bool runSheetsProgram(const SheetOptions& options, QWidget& parent, Announcer& announcer);
