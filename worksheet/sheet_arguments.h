// The command line that makes quadrelo-sheets write a set, as the window runs it: the set's choices
// in its code (--satz), then the options that only change the pages or the files.
#pragma once

#include <string>
#include <vector>

#include "worksheet/sheet_options.h"

// The arguments without the program's name; quadrelo-sheets reads them back to `options`.
std::vector<std::string> sheetArguments(const SheetOptions& options);
