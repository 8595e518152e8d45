// A worksheet's task page is the page "Aufgabe drucken" prints from a window fresh after
// "Neue Aufgabe" with the same task, moved across so the board is centred on the paper, down to
// where the riddle list starts, but for the riddle cells' marks: the same pixels there outside the
// marks, every riddle cell marked in black (so a grey copy keeps it). Below, the worksheet sets the
// list in its own larger type (tests/sheets/riddle_list_test.cpp), and the footer stands in the
// footer band alone.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>

#include "app/board_widget.h"
#include "app/print_job.h"
#include "app/tfquadrelo.h"
#include "layout/page_layout.h"
#include "layout/window_layout.h"
#include "pdf/descriptor_device.h"
#include "pdf/sheet_writer.h"
#include "tests/ui/form_controls.h"

namespace {

constexpr int kRasterDpi = 150;
// The worksheet's margins, 10 mm in points.
constexpr double kSafeMargin = 10 * 72 / 25.4;
// The footer's band: the bottom 0.7 inch of the paper, below the last riddle line any task has;
// the footer stands above the worksheet's safe margin of 10 mm.
constexpr double kFooterBandInches = 0.7;

QImage raster(const QString& pdf, const QString& prefix) {
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kRasterDpi), QStringLiteral("-gray"),
                   QStringLiteral("-singlefile"), pdf, prefix});
    if (!process.waitForFinished(waitMs(120000)) || process.exitCode() != 0) return {};
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Pixels of `a` that differ from those of `b` moved `shift` columns to the right; the columns
// that move in or out count as white.
int differingPixels(const QImage& a, const QImage& b, int fromRow, int toRow, int shift) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int moved = x + shift;
            const int other = moved >= 0 && moved < b.width() ? b.constScanLine(y)[moved] : 255;
            count += a.constScanLine(y)[x] != other ? 1 : 0;
        }
    return count;
}

int inkPixels(const QImage& image, int fromRow, int toRow) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.constScanLine(y)[x] < 128 ? 1 : 0;
    return count;
}

int inkIn(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.constScanLine(y)[x] < 128 ? 1 : 0;
    return count;
}

QRect printableArea() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kSafeMargin, kSafeMargin, kSafeMargin, kSafeMargin), QPageLayout::Point)
        .paintRectPixels(1200);
}

// The worksheet's move across, in raster pixels: the board's picture centred on the paper.
int centringColumns() {
    const QRect printable = printableArea();
    const PageLayout layout({1200, 1200, printable.left(), printable.top()}, kStartBoardSize.width,
                            kStartBoardSize.height);
    const int paperWidth = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
                               .fullRectPixels(1200)
                               .width();
    return centringShift(layout.picture().x + printable.left(), layout.picture().width, paperWidth) *
           kRasterDpi / 1200;
}

// The raster row where the window's page starts its riddle list, and the worksheet's list too.
int listTopRow() {
    const QRect printable = printableArea();
    const PageLayout layout({1200, 1200, printable.left(), printable.top()}, kStartBoardSize.width,
                            kStartBoardSize.height);
    return (printable.top() + layout.riddleLine(0).y) * kRasterDpi / 1200;
}

// Where a riddle cell's mark lies on the window's page raster: the cell's top-left corner inside its
// lines, in the paint box's pixels (3 to 14 from the cell's outline), taken through the page's
// picture transform at 1200 dpi with the worksheet's margins.
QRect markArea(int cell) {
    const QRect printable = printableArea();
    const PageLayout layout({1200, 1200, printable.left(), printable.top()}, kStartBoardSize.width,
                            kStartBoardSize.height);
    const PictureTransform map = layout.pictureTransform();
    const PixelRect outline =
        BoardGeometry(kStartBoardSize.width, kStartBoardSize.height).cellOutline(cell % 9, cell / 9);
    const auto toRaster = [&](double boxX, double boxY) {
        return QPointF((printable.left() + boxX * map.scaleX + map.shiftX) * kRasterDpi / 1200.0,
                       (printable.top() + boxY * map.scaleY + map.shiftY) * kRasterDpi / 1200.0);
    };
    const QPointF from = toRaster(outline.x + 3, outline.y + 3),
                  to = toRaster(outline.x + 14, outline.y + 14);
    return QRect(QPoint(static_cast<int>(from.x()), static_cast<int>(from.y())),
                 QPoint(static_cast<int>(to.x()) + 1, static_cast<int>(to.y()) + 1));
}

}  // namespace

class SheetPageTest : public QObject {
    Q_OBJECT

private slots:
    void taskPageIsTheWindowsPrintedPage_data();
    void taskPageIsTheWindowsPrintedPage();
};

void SheetPageTest::taskPageIsTheWindowsPrintedPage_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("seed 1") << std::uint32_t{1};
    QTest::newRow("seed 4294967295") << std::uint32_t{4294967295u};
}

void SheetPageTest::taskPageIsTheWindowsPrintedPage() {
    QFETCH(std::uint32_t, seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    Tfquadrelo form([seed] { return seed; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, waitMs()));
    QTest::mouseClick(findControl<QAbstractButton>(form, "p1d12"), Qt::LeftButton);
    const TaskPage windowPage{
        findControl<BoardWidget>(form, "pb4")->view(),
        findControl<QPlainTextEdit>(form, "Memo1")->toPlainText().split(QLatin1Char('\n'))};
    const QString printed = dir.filePath(QStringLiteral("window.pdf"));
    QVERIFY(printToPdf(windowPage, printed, 1200));

    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::WriteOnly));
    DescriptorDevice device(file.handle());
    SheetOptions options;  // no option beyond the seed, the count and the file
    options.seed = seed;
    options.count = 1;
    options.output = sheet.toStdString();
    QVERIFY(writeSheet(options, device, nullptr, [](std::uint64_t) { return true; }) == SheetEnd::written);
    file.close();

    const QImage window = raster(printed, dir.filePath(QStringLiteral("window")));
    const QImage worksheet = raster(sheet, dir.filePath(QStringLiteral("sheet")));
    QVERIFY(!window.isNull() && !worksheet.isNull());
    QCOMPARE(worksheet.size(), window.size());
    const int footerTop = window.height() - static_cast<int>(kFooterBandInches * kRasterDpi);
    QVERIFY2(inkPixels(window, 0, footerTop) > 10000, "the window's page shows the board and the list");
    // Every riddle cell (all givens, without --raetsel) is marked on the sheet and not on the
    // window's page; outside the marks the pages are the same.
    // The worksheet centres the board: the window's page moved across by whole pixels.
    const int shift = centringColumns();
    QVERIFY(shift > 0);
    QImage unmarked = worksheet.copy();
    const CellGrid& givens = windowPage.board.taskGrid;
    int riddleCells = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (givens.at(cell).empty()) continue;
        ++riddleCells;
        const QRect mark = markArea(cell);
        QVERIFY2(inkIn(worksheet, mark.translated(shift, 0)) >= 8,
                 qPrintable(QStringLiteral("riddle cell %1 unmarked").arg(cell)));
        QCOMPARE(inkIn(window, mark), 0);
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            for (int x = mark.left(); x <= mark.right(); ++x)
                unmarked.scanLine(y)[x + shift] = window.constScanLine(y)[x];
    }
    QVERIFY(riddleCells >= 17);
    const int listTop = listTopRow();
    QCOMPARE(differingPixels(window, unmarked, 0, listTop, shift), 0);
    QVERIFY2(inkPixels(window, listTop, footerTop) > 1000 && inkPixels(worksheet, listTop, footerTop) > 1000,
             "both pages print the riddle list below");
    QCOMPARE(inkPixels(window, footerTop, window.height()), 0);
    QVERIFY2(inkPixels(worksheet, footerTop, worksheet.height()) > 50, "the footer");
}

QTEST_MAIN(SheetPageTest)
#include "sheet_page_test.moc"
