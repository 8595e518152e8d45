// Streams a worksheet into PDF files: one task page per task, each as "Aufgabe drucken" prints it
// on a fresh window with a footer, then the answer key, appended and/or as a file of its own.
// Pages leave as they are made, so memory stays the same however many tasks there are.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cli/sheet_options.h"

class DescriptorDevice;

// All pages the run makes: the tasks, then the answer key's pages once for each place it goes.
std::uint64_t sheetPageCount(const SheetOptions& options);

enum class SheetEnd { written, failed, cancelled };

// Whether a title fits its one line above the board, as wide as the board's picture. A Qt GUI
// application must exist (the title is measured in the pages' font).
bool titleFitsOneLine(const std::string& title);

// How far a worksheet moves the task page across to centre the board's picture (left edge and width
// in device pixels from the paper's left edge) on the paper: the board and the riddle list beneath
// it, which starts at the picture's left. Whole multiples of kCentringStep, so the page stays the
// window's printed page moved by whole pixels at 150 dpi too.
inline constexpr int kCentringStep = 8;
int centringShift(int pictureLeft, int pictureWidth, int paperWidth);

// `pageDone` hears the number of finished pages after each page and answers whether to go on.
// `answerKey` receives the answer key as a file of its own, where options.answerFile asks for
// one. Stops as soon as a write to a file fails (failed) or `pageDone` says no (cancelled).
SheetEnd writeSheet(const SheetOptions& options, DescriptorDevice& sheet, DescriptorDevice* answerKey,
                    const std::function<bool(std::uint64_t)>& pageDone);
