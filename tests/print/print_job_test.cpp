// The printed page of a real window: into PDF files at two resolutions, checked with poppler's
// raster and text output; through a real CUPS queue (run by cups_print_test.sh); and the error
// box where there is no default printer.
#include <QAbstractButton>
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/board_widget.h"
#include "app/print_job.h"
#include "app/tfquadrelo.h"
#include "draw/verdana_font.h"
#include "layout/board_geometry.h"
#include "layout/page_layout.h"
#include "tests/ui/form_controls.h"

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr int kPointsPerInch = 72;

// Runs a poppler tool; returns its standard output, or nothing where it failed.
std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(waitMs(120000)) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// "Title:", "Pages:" and the other fields of pdfinfo, by name.
QMap<QString, QString> pdfInfo(const QString& pdf) {
    QMap<QString, QString> fields;
    const std::optional<QByteArray> out = runTool(QStringLiteral("pdfinfo"), {pdf});
    if (!out) return fields;
    for (const QString& line : QString::fromUtf8(*out).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// The page as a gray raster, addressed in the printer's device pixels from the paper's corner.
class PageRaster {
public:
    bool load(const QString& pdf, int rasterDpi, int deviceDpi, const QString& prefix) {
        if (!runTool(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QString::number(rasterDpi), QStringLiteral("-gray"),
                      QStringLiteral("-singlefile"), pdf, prefix}))
            return false;
        image_ = QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
        scale_ = static_cast<double>(rasterDpi) / deviceDpi;
        return !image_.isNull();
    }

    int gray(QPointF device) const {
        const QPoint at = toRaster(device);
        return image_.rect().contains(at) ? image_.constScanLine(at.y())[at.x()] : 255;
    }
    // Pixels darker than middle gray inside a rectangle of device pixels.
    int ink(QRectF device) const {
        const QRect area = QRect(toRaster(device.topLeft()), toRaster(device.bottomRight())) & image_.rect();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image_.constScanLine(y)[x] < 128 ? 1 : 0;
        return count;
    }
    // The first raster row, as a device y, with ink inside the rectangle; -1 where there is none.
    double firstInkRow(QRectF device) const {
        const QRect area = QRect(toRaster(device.topLeft()), toRaster(device.bottomRight())) & image_.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image_.constScanLine(y)[x] < 128) return y / scale_;
        return -1;
    }
    double devicePixel() const { return 1 / scale_; }

private:
    QPoint toRaster(QPointF device) const {
        return {static_cast<int>(std::floor(device.x() * scale_)),
                static_cast<int>(std::floor(device.y() * scale_))};
    }
    QImage image_;
    double scale_ = 1;
};

// The layout on the paper itself: all margins here are below an inch, so the picture stands one
// inch from the left edge and 0.8 inch from the top whatever the printer's margins.
PageLayout paperLayout(int dpi, const BoardView& board) {
    return PageLayout({dpi, dpi, 0, 0}, board.width, board.height);
}

QPointF onPage(const PictureTransform& map, double boxX, double boxY) {
    return {boxX * map.scaleX + map.shiftX, boxY * map.scaleY + map.shiftY};
}

// The frame, the box lines and the cell outlines where the transform puts them, white cells
// between them, the frame's top cut at the picture's edge and nothing left of the picture.
void checkBoardPicture(const PageRaster& page, const PageLayout& layout, const BoardView& board) {
    const PictureTransform map = layout.pictureTransform();
    const auto [x0, y0] = BoardGeometry(board.width, board.height).origin();
    struct Line {
        const char* name;
        double at;  // the middle of the line, in the paint box's pixels from the board's origin
        int darkest;
    } const lines[] = {
        {"frame", -0.5, 80},          {"cell outline", 48.5, 200}, {"box line", 144, 80},
        {"cell outline", 192.5, 200}, {"box line", 288, 80},       {"cell outline", 384.5, 200},
        {"frame", 433.5, 80},
    };
    for (int cell = 0; cell < 9; ++cell) {
        const double middle = 24 + 48 * cell;
        for (const Line& line : lines) {
            const QPointF vertical = onPage(map, x0 + line.at, y0 + middle);
            const QPointF horizontal = onPage(map, x0 + middle, y0 + line.at);
            QVERIFY2(page.gray(vertical) < line.darkest,
                     qPrintable(QStringLiteral("vertical %1 at %2 in row %3")
                                    .arg(QLatin1String(line.name))
                                    .arg(line.at)
                                    .arg(cell)));
            if (line.at > 0)  // the frame's top runs along the picture's edge, checked below
                QVERIFY2(page.gray(horizontal) < line.darkest,
                         qPrintable(QStringLiteral("horizontal %1 at %2 in column %3")
                                        .arg(QLatin1String(line.name))
                                        .arg(line.at)
                                        .arg(cell)));
        }
        for (int column = 0; column < 9; ++column)
            QVERIFY2(page.gray(onPage(map, x0 + 24 + 48 * column, y0 + middle)) > 230,
                     "an open cell is white");
        // The row letter's ink left of the frame.
        const QPointF letterTopLeft = onPage(map, x0 - 36, y0 + 48 * cell + 10);
        const QPointF letterBottomRight = onPage(map, x0 - 16, y0 + 48 * cell + 38);
        QVERIFY2(page.ink(QRectF(letterTopLeft, letterBottomRight)) > 0, "row letter");
    }
    const PixelRect picture = layout.picture();
    const double step = page.devicePixel();
    for (int column = 0; column < 9; ++column) {
        const double x = onPage(map, x0 + 24 + 48 * column, 0).x();
        QVERIFY2(page.gray({x, picture.y + map.scaleY / 2}) < 80, "the frame's lower rows start the picture");
        QVERIFY2(page.gray({x, picture.y - 1.5 * step}) > 230,
                 "the frame's top row is cut off above the picture");
    }
    for (int row = 0; row < 9; ++row)
        QVERIFY2(page.gray({picture.x - 1.5 * step, onPage(map, 0, y0 + 24 + 48 * row).y()}) > 230,
                 "nothing left of the picture");
}

// Ink in the band of every printed riddle line, starting at the line's top-left corner, and a blank
// page below the last one.
void checkRiddleInk(const PageRaster& page, const PageLayout& layout, const QStringList& lines) {
    const int height = layout.lineHeight();
    const PixelPoint first = layout.riddleLine(0);
    const double top = page.firstInkRow(QRectF(first.x, first.y - 2 * height, 4 * height, 3 * height));
    QVERIFY2(
        top >= first.y - page.devicePixel() && top <= first.y + height / 2,
        qPrintable(QStringLiteral("first line's ink starts at %1, the line at %2").arg(top).arg(first.y)));
    for (int i = 0; i < lines.size(); ++i) {
        const PixelPoint at = layout.riddleLine(i);
        QVERIFY2(page.ink(QRectF(at.x, at.y, 40 * height, height)) > 0,
                 qPrintable(QStringLiteral("line %1").arg(i)));
        QVERIFY2(page.ink(QRectF(at.x - height, at.y, height - 3 * page.devicePixel(), height)) == 0,
                 qPrintable(QStringLiteral("line %1 starts left of the picture's edge").arg(i)));
    }
    const PixelPoint below = layout.riddleLine(static_cast<int>(lines.size()) + 1);
    QVERIFY2(page.ink(QRectF(below.x - height, below.y, 60 * height, 3 * height)) == 0,
             "nothing below the list");
}

struct Word {
    QString text;
    double xMin, yMin, yMax;
};

// The words of the page's text layer in reading order, in points from the paper's corner.
std::optional<QList<Word>> pdfWords(const QString& pdf) {
    const std::optional<QByteArray> html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!html) return std::nullopt;
    QList<Word> words;
    QXmlStreamReader reader(*html);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("word"))
            continue;
        const double xMin = reader.attributes().value(QLatin1String("xMin")).toDouble();
        const double yMin = reader.attributes().value(QLatin1String("yMin")).toDouble();
        const double yMax = reader.attributes().value(QLatin1String("yMax")).toDouble();
        words.append({reader.readElementText(), xMin, yMin, yMax});
    }
    if (reader.hasError()) return std::nullopt;
    return words;
}

struct TextLine {
    QString text;
    double left, top, height;
};

// Words at one height joined into lines, top to bottom; only those at or below `fromTop`.
QList<TextLine> textLines(QList<Word> words, double fromTop) {
    words.erase(std::remove_if(words.begin(), words.end(), [&](const Word& w) { return w.yMin < fromTop; }),
                words.end());
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return std::abs(a.yMin - b.yMin) > 0.5 ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    QList<TextLine> lines;
    for (const Word& word : words) {
        if (!lines.isEmpty() && std::abs(lines.last().top - word.yMin) <= 0.5)
            lines.last().text += QLatin1Char(' ') + word.text;
        else
            lines.append({word.text, word.xMin, word.yMin, word.yMax - word.yMin});
    }
    return lines;
}

// The text as a page's text layer gives it back: blanks collapsed, ligatures and superscripts
// spelt out.
QString comparable(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

double toPoints(double devicePixels, int dpi) {
    return devicePixels * kPointsPerInch / dpi;
}

// Everything of the window a print could touch.
struct WindowState {
    CellGrid taskGrid, workField;
    QString memo, status, entry;
    bool popupShown;
    QImage board;
    bool operator==(const WindowState&) const = default;
};

}  // namespace

class PrintJobTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { form.reset(); }

    void pdfPageHasTheBoardAndTheRiddleList_data();
    void pdfPageHasTheBoardAndTheRiddleList();
    void overlongRiddleListIsCutAtThePageBottom();
    void noDefaultPrinterShowsTheBoxAndChangesNothing();
    void defaultPrinterGetsTheJob();

private:
    template <typename T>
    T* control(const char* name) const {
        return findControl<T>(*form, name);
    }
    void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    QStringList memoLines() const {
        return control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
    }
    TaskPage page() const { return {control<BoardWidget>("pb4")->view(), memoLines()}; }
    // Opens the entry popup over C3 and types into it without committing.
    void openPopup() {
        pressCell(*form, 3, 3);
        control<QLineEdit>("Edit3")->setText(QStringLiteral("7"));
    }
    WindowState state() const {
        return {form->taskGrid(),
                form->workField(),
                control<QPlainTextEdit>("Memo1")->toPlainText(),
                control<QLabel>("p1p4")->text(),
                control<QLineEdit>("Edit3")->text(),
                control<QWidget>("Panel21")->isVisible(),
                control<QWidget>("pb4")->grab().toImage()};
    }

    std::unique_ptr<Tfquadrelo> form;
    QTemporaryDir dir;
};

void PrintJobTest::initTestCase() {
    // A 600-dpi A4 raster has 35 million pixels, which Qt's reader counts at four bytes each.
    QImageReader::setAllocationLimit(256);
}

void PrintJobTest::init() {
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(dir.isValid());
    form = std::make_unique<Tfquadrelo>([] { return kSeed; });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), waitMs()));
    click("p1d12");
    QVERIFY(memoLines().size() > 20);
}

void PrintJobTest::pdfPageHasTheBoardAndTheRiddleList_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("600 dpi") << 600;
}

void PrintJobTest::pdfPageHasTheBoardAndTheRiddleList() {
    QFETCH(int, dpi);
    const QString pdf = dir.filePath(QStringLiteral("page-%1.pdf").arg(dpi));
    const TaskPage task = page();
    QVERIFY(printToPdf(task, pdf, dpi));

    const QMap<QString, QString> info = pdfInfo(pdf);
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Quadrelo"));

    const PageLayout layout = paperLayout(dpi, task.board);
    QCOMPARE(layout.picture(),
             dpi == 600 ? (PixelRect{600, 480, 3102, 3204}) : (PixelRect{300, 240, 1551, 1602}));
    PageRaster raster;
    QVERIFY(raster.load(pdf, dpi, dpi, dir.filePath(QStringLiteral("page-%1").arg(dpi))));
    checkBoardPicture(raster, layout, task.board);
    if (QTest::currentTestFailed()) return;
    checkRiddleInk(raster, layout, task.riddleLines);
    if (QTest::currentTestFailed()) return;

    const std::optional<QList<Word>> words = pdfWords(pdf);
    QVERIFY(words);
    const QList<TextLine> printed =
        textLines(*words, toPoints(layout.riddleLine(0).y - layout.lineHeight() / 2.0, dpi));
    QCOMPARE(printed.size(), task.riddleLines.size());
    const double firstTop = printed.first().top;
    QVERIFY2(std::abs(firstTop - toPoints(layout.riddleLine(0).y, dpi)) < 1.0,
             qPrintable(QStringLiteral("first line's top at %1 pt").arg(firstTop)));
    // The text layer's boxes span the font's ascent and descent: 9 points, in whole device pixels.
    const QFontMetricsF em(verdanaFont(1000));
    const double fontHeight =
        toPoints(qRound(9.0 * dpi / kPointsPerInch), dpi) * (em.ascent() + em.descent()) / 1000;
    for (int i = 0; i < printed.size(); ++i) {
        QCOMPARE(comparable(printed[i].text), comparable(task.riddleLines[i]));
        QVERIFY2(std::abs(printed[i].height - fontHeight) < 0.1,
                 qPrintable(QStringLiteral("line %1 is %2 pt high").arg(i).arg(printed[i].height)));
        QVERIFY2(std::abs(printed[i].left - toPoints(layout.left(), dpi)) < 0.1,
                 qPrintable(QStringLiteral("line %1 starts at %2 pt").arg(i).arg(printed[i].left)));
        QVERIFY2(std::abs(printed[i].top - firstTop - toPoints(i * layout.lineHeight(), dpi)) < 0.1,
                 qPrintable(QStringLiteral("line %1's top at %2 pt").arg(i).arg(printed[i].top)));
    }
}

// A list longer than the page, a line of 10 000 characters and any Unicode text: printed as far as
// the page goes, in one page, and the memo keeps every character.
void PrintJobTest::overlongRiddleListIsCutAtThePageBottom() {
    constexpr int dpi = 300;
    QStringList lines = {QStringLiteral("Aufgaben"),
                         QStringLiteral("Zeile 1 ") + QString(10000, QLatin1Char('W')),
                         QStringLiteral("Zeile 2 Größe Äpfel „Zitat“ € ½ ² Schifffahrt Pflaume Affe Fjord"),
                         QStringLiteral("Zeile 3 漢字 😀 עברית العربية e\u0301\u0301\u0301"),
                         QStringLiteral("Zeile 4 \t\u200b\u202e umgekehrt \u202c\ufffd"),
                         QString()};
    for (int i = static_cast<int>(lines.size()); i < 400; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    auto* memo = control<QPlainTextEdit>("Memo1");
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    const QString memoBefore = memo->toPlainText();
    const TaskPage task = page();
    QCOMPARE(task.riddleLines, lines);

    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    QVERIFY(printToPdf(task, pdf, dpi));
    QCOMPARE(memo->toPlainText(), memoBefore);
    QCOMPARE(pdfInfo(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));

    // The printable area ends where the PDF writer's bottom margin begins.
    QPrinter writer(QPrinter::HighResolution);
    writer.setOutputFormat(QPrinter::PdfFormat);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(dpi);
    const int bottom = static_cast<int>(writer.pageRect(QPrinter::DevicePixel).bottom()) + 1;
    const PageLayout layout = paperLayout(dpi, task.board);
    const int onPage = layout.linesOnPage(static_cast<int>(lines.size()), bottom);
    QCOMPARE(onPage, 49);

    const std::optional<QList<Word>> words = pdfWords(pdf);
    QVERIFY(words);
    const QList<TextLine> printed =
        textLines(*words, toPoints(layout.riddleLine(0).y - layout.lineHeight() / 2.0, dpi));
    QCOMPARE(printed.first().text, QStringLiteral("Aufgaben"));
    QVERIFY2(printed[1].text.startsWith(QStringLiteral("Zeile 1 WWW")) && printed[1].text.size() < 1000,
             "the long line runs off the paper's edge");
    // Letter by letter: no ligature stands for "ff", "fl" or "fi" in the text layer.
    QCOMPARE(printed[2].text, lines[2]);
    // Every line down to the page's bottom follows in order; the empty line 5 prints nothing. (The
    // text layer puts stacked accents on lines of their own.)
    QList<int> numbers, expected;
    for (const TextLine& line : printed)
        if (line.text.startsWith(QStringLiteral("Zeile ")))
            numbers << line.text.section(QLatin1Char(' '), 1, 1).toInt();
    for (int i = 1; i < onPage; ++i)
        if (i != 5) expected << i;
    // The last line starts two pixels above the bottom edge, its letters below it.
    numbers.removeAll(onPage - 1);
    expected.removeAll(onPage - 1);
    QCOMPARE(numbers, expected);
    for (const Word& word : *words) {
        bool isNumber = false;
        const int number = word.text.toInt(&isNumber);
        QVERIFY2(!isNumber || number < onPage,
                 qPrintable(QStringLiteral("line %1 is below the page").arg(number)));
    }
}

void PrintJobTest::noDefaultPrinterShowsTheBoxAndChangesNothing() {
    if (!qEnvironmentVariableIsSet("CUPS_SERVER"))
        QSKIP("needs CUPS_SERVER pointing at no scheduler, as ctest sets it");
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "the unreachable scheduler names no default printer");
    openPopup();
    const WindowState before = state();
    const QStringList filesBefore = QDir::current().entryList(QDir::Files);
    {
        BoxAnswerer answerer;
        click("Button1");
        QCOMPARE(answerer.texts, QStringList{noDefaultPrinterText()});
        QCOMPARE(
            answerer.texts.first(),
            QStringLiteral("Es ist kein Standarddrucker eingerichtet. Die Aufgabe wurde nicht gedruckt."));
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Quadrelo")});
        QCOMPARE(answerer.icons.first(), QMessageBox::Critical);
        QCOMPARE(answerer.buttonCounts.first(), 1);
    }
    QVERIFY2(state() == before, "the box is all a failed print shows");
    QCOMPARE(QDir::current().entryList(QDir::Files), filesBefore);
    // The program goes on: the popup still commits and a new task still comes.
    QTest::mouseClick(control<QAbstractButton>("D8"), Qt::LeftButton);
    QCOMPARE(form->workField().cell(2, 2), std::string("7"));
    control<QPlainTextEdit>("Memo1")->clear();
    click("p1d12");
    QVERIFY(control<QPlainTextEdit>("Memo1")->toPlainText().startsWith(QStringLiteral("Aufgaben\n")));
}

// Run by cups_print_test.sh, which makes a cups-pdf queue the default printer and names its output
// folder in QUADRELO_CUPS_OUT.
void PrintJobTest::defaultPrinterGetsTheJob() {
    const QString out = qEnvironmentVariable("QUADRELO_CUPS_OUT");
    if (out.isEmpty()) QSKIP("needs the CUPS queue that cups_print_test.sh sets up");
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QVERIFY2(!printer.isNull(), "the test's queue is the default printer");
    const int dpi = QPrinter(printer, QPrinter::HighResolution).resolution();
    QCOMPARE(dpi, 1200);

    openPopup();
    const WindowState before = state();
    const TaskPage task = page();
    const QString pdf = QDir(out).filePath(QStringLiteral("Quadrelo.pdf"));
    QVERIFY(!QFile::exists(pdf));
    BoxAnswerer answerer;
    click("Button1");
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    QVERIFY2(state() == before, "printing changes nothing in the window");

    // The queue writes the file some time after the job is handed over.
    QTRY_VERIFY_WITH_TIMEOUT(pdfInfo(pdf).value(QStringLiteral("Pages")) == QStringLiteral("1"),
                             waitMs(60000));
    // The queue's converter takes the title over from the job, in PostScript's parentheses.
    QString title = pdfInfo(pdf).value(QStringLiteral("Title"));
    if (title.startsWith(QLatin1Char('(')) && title.endsWith(QLatin1Char(')')))
        title = title.mid(1, title.size() - 2);
    QCOMPARE(title, QStringLiteral("Quadrelo"));
    // The queue distils the page again and keeps no text layer: the raster shows where things are.
    constexpr int rasterDpi = 300;
    PageRaster raster;
    QVERIFY(raster.load(pdf, rasterDpi, dpi, dir.filePath(QStringLiteral("queue"))));
    const PageLayout layout = paperLayout(dpi, task.board);
    QCOMPARE(layout.picture(), (PixelRect{1200, 960, 6204, 6408}));
    checkBoardPicture(raster, layout, task.board);
    if (QTest::currentTestFailed()) return;
    checkRiddleInk(raster, layout, task.riddleLines);
}

QTEST_MAIN(PrintJobTest)
#include "print_job_test.moc"
