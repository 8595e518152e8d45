#include "app/print_job.h"

#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTransform>

#include "app/verdana_font.h"
#include "print/page_layout.h"

namespace {

const QString kJobName = QStringLiteral("Quadrelo");
constexpr int kRiddlePoints = 9;

QRect toQRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Drawn as the stretched bitmap of the paint box would be, but as vectors: crisp at any resolution.
void paintPicture(QPainter& painter, const PageLayout& layout, const BoardView& board) {
    const PictureTransform map = layout.pictureTransform();
    painter.save();
    painter.setClipRect(toQRect(layout.picture()));
    painter.setTransform(QTransform(map.scaleX, 0, 0, map.scaleY, map.shiftX, map.shiftY));
    BoardPainter().paint(painter, board);
    painter.restore();
}

void paintRiddleLines(QPainter& painter, const PageLayout& layout, const QStringList& lines, int pageHeight) {
    // In points, unlike the board's pixel sizes: the text prints at its true size at any resolution.
    QFont font = verdanaFont(1);  // the program's typeface; the point size replaces the pixel size
    font.setPointSize(kRiddlePoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    const int ascent = painter.fontMetrics().ascent();
    const int onPage = layout.linesOnPage(static_cast<int>(lines.size()), pageHeight);
    for (int i = 0; i < onPage; ++i) {
        const PixelPoint topLeft = layout.riddleLine(i);
        painter.drawText(QPoint(topLeft.x, topLeft.y + ascent), lines[i]);
    }
}

bool printPage(QPrinter& printer, const TaskPage& page) {
    printer.setDocName(kJobName);
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // With full-page mode off the painter's origin is the printable area's top-left corner.
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    const PageLayout layout({printer.logicalDpiX(), printer.logicalDpiY(), printable.left(), printable.top()},
                            page.board.width, page.board.height);
    paintPicture(painter, layout, page.board);
    paintRiddleLines(painter, layout, page.riddleLines, printable.height());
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
