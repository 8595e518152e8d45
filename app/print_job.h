// Prints the task, the board picture and the riddle list, on one page: at once on the system's
// default printer with no dialog, or into a PDF file, through the same drawing.
#pragma once

#include <QString>

#include "draw/task_page_painter.h"

enum class PrintResult { printed, noDefaultPrinter };

// The error box's text when the page could not go to a printer.
QString noDefaultPrinterText();

// Hands the page to the default printer under the job name "Quadrelo". Without a default
// printer, or where it refuses to start the job, nothing is printed.
PrintResult printOnDefaultPrinter(const TaskPage& page);

// The same page on A4 at the given resolution, with a PDF writer's margins. False where the
// file cannot be written.
bool printToPdf(const TaskPage& page, const QString& fileName, int dpi);
