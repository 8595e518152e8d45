// Streams a worksheet into PDF files: one task page per task, each as "Aufgabe drucken" prints it
// on a fresh window with a footer, then the answer key, appended and/or as a file of its own.
// Pages leave as they are made, so memory stays the same however many tasks there are.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QRect>
#include <QRectF>

#include "draw/riddle_list.h"
#include "draw/task_page_painter.h"
#include "worksheet/sheet_options.h"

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

// The printable area of a worksheet page: A4 inside the safe margins of 10 mm, at the sheets'
// resolution; and the paper's width in the same pixels.
PrintableArea worksheetArea();
int worksheetPaperWidth();

// Where the parts of a worksheet's task page lie, in the page painter's pixels (its origin the
// printable area's top-left corner).
struct WorksheetPageGeometry {
    int across;           // the window's page moved right, to centre the board
    int down;             // and down, for the header band
    QRect picture;        // the board's picture, moved
    QRectF footer;        // the footer line's box, centred under the picture, on the bottom margin
    RiddleListArea list;  // from where the window's page starts its list, above the footer
};
WorksheetPageGeometry worksheetPageGeometry(const PrintableArea& area, int paperWidth, bool headerBand,
                                            bool withTitle, const QString& footer);

// `pageDone` hears the number of finished pages after each page and answers whether to go on.
// `answerKey` receives the answer key as a file of its own, where options.answerFile asks for
// one. Stops as soon as a write to a file fails (failed) or `pageDone` says no (cancelled).
SheetEnd writeSheet(const SheetOptions& options, DescriptorDevice& sheet, DescriptorDevice* answerKey,
                    const std::function<bool(std::uint64_t)>& pageDone);
