// A worksheet's task page is the page "Aufgabe drucken" prints from a window fresh after
// "Neue Aufgabe" with the same task: the same pixels everywhere above the footer band, and the
// footer in that band alone.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>

#include "app/board_widget.h"
#include "app/print_job.h"
#include "app/tfquadrelo.h"
#include "pdf/descriptor_device.h"
#include "pdf/sheet_writer.h"
#include "tests/ui/form_controls.h"

namespace {

constexpr int kRasterDpi = 150;
// The footer's band: the bottom 0.45 inch of the paper, below the last riddle line any task has.
constexpr double kFooterBandInches = 0.45;

QImage raster(const QString& pdf, const QString& prefix) {
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kRasterDpi), QStringLiteral("-gray"),
                   QStringLiteral("-singlefile"), pdf, prefix});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

int differingPixels(const QImage& a, const QImage& b, int fromRow, int toRow) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.constScanLine(y)[x] != b.constScanLine(y)[x] ? 1 : 0;
    return count;
}

int inkPixels(const QImage& image, int fromRow, int toRow) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.constScanLine(y)[x] < 128 ? 1 : 0;
    return count;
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
    QVERIFY(QTest::qWaitForWindowExposed(&form));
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
    QCOMPARE(differingPixels(window, worksheet, 0, footerTop), 0);
    QCOMPARE(inkPixels(window, footerTop, window.height()), 0);
    QVERIFY2(inkPixels(worksheet, footerTop, worksheet.height()) > 50, "the footer");
}

QTEST_MAIN(SheetPageTest)
#include "sheet_page_test.moc"
