// Writes a worksheet's files safely: the sheet and, where asked for, the answer key of its own,
// both complete or neither changed. The command line and the window's "Arbeitsblätter…" share it.
// A Qt GUI application must exist (the pages are drawn with Qt).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "worksheet/sheet_options.h"

struct WorksheetFilesEnd {
    enum Kind { written, cannotWrite, cancelled } kind = written;
    std::string path;    // for cannotWrite: the file concerned ...
    std::string reason;  // ... and why, in the system's words
};

// `pageDone` as for writeSheet: hears each finished page, answers whether to go on.
WorksheetFilesEnd writeWorksheetFiles(const SheetOptions& options,
                                      const std::function<bool(std::uint64_t)>& pageDone);
