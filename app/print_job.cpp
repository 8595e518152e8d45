#include "app/print_job.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString kJobName = QStringLiteral("Quadrelo");

bool printPage(QPrinter& printer, const TaskPage& page) {
    printer.setDocName(kJobName);
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // With full-page mode off the painter's origin is the printable area's top-left corner.
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    const PrintableArea area{
        {printer.logicalDpiX(), printer.logicalDpiY(), printable.left(), printable.top()},
        printable.width(),
        printable.height()};
    TaskPagePainter().paint(painter, area, page);
    painter.end();
    return true;
}

}  // namespace

QString noDefaultPrinterText() {
    return QStringLiteral("Es ist kein Standarddrucker eingerichtet. Die Aufgabe wurde nicht gedruckt.");
}

PrintResult printOnDefaultPrinter(const TaskPage& page) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) return PrintResult::noDefaultPrinter;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    // Where Qt cannot reach the printer it falls back to a PDF writer without a file.
    if (printer.outputFormat() != QPrinter::NativeFormat) return PrintResult::noDefaultPrinter;
    return printPage(printer, page) ? PrintResult::printed : PrintResult::noDefaultPrinter;
}

bool printToPdf(const TaskPage& page, const QString& fileName, int dpi) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(dpi);
    return printPage(printer, page);
}
