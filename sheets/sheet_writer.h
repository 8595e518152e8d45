// Streams a worksheet into a PDF file: one task page per task, each as "Aufgabe drucken" prints it
// on a fresh window with a footer, then the answer key when asked for. Pages leave as they are
// made, so memory stays the same however many tasks there are.
#pragma once

#include <cstdint>
#include <functional>

#include "sheets/sheet_options.h"

class DescriptorDevice;

// All pages of the sheet: the tasks, then the answer key's pages.
std::uint64_t sheetPageCount(const SheetOptions& options);

// `pageDone` hears the number of finished pages after each page. Stops and returns false as soon
// as a write to the file fails.
bool writeSheet(const SheetOptions& options, DescriptorDevice& file,
                const std::function<void(std::uint64_t)>& pageDone);
