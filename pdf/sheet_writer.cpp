#include "pdf/sheet_writer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>
#include <vector>

#include "draw/answer_key_painter.h"
#include "draw/fresh_task_page.h"
#include "draw/task_page_painter.h"
#include "layout/window_layout.h"
#include "levels/level_draw.h"
#include "pdf/descriptor_device.h"
#include "solver/search.h"
#include "task/lcg.h"
#include "worksheet/sheet_texts.h"
#include "worksheet/worksheet_task.h"

namespace {

// The resolution of a cups-pdf queue, on which "Aufgabe drucken" prints the same page.
constexpr int kDotsPerInch = 1200;
// A worksheet keeps everything this far inside the paper's edges, beyond where printers cut.
constexpr double kSafeMarginMillimetres = 10;
constexpr double kPointsPerMillimetre = 72 / 25.4;
// The header band fills the white above the board's frame (0.8 inch from the paper's top), so the
// board and the riddle list keep their places, and a full riddle list its every line.
constexpr int kTitlePoints = 12;
constexpr int kNameLinePoints = 10;
// Between the name line and the frame, so a pupil's name never touches the board; between the title
// and the name line; and the footer's lift off the bottom margin.
constexpr double kNameGapMillimetres = 3.5;
constexpr double kTitleGapMillimetres = 1;
constexpr double kFooterLiftMillimetres = 0.8;
// Between the riddle list's last line and the footer, and between its two columns.
constexpr double kListFooterGapMillimetres = 2;
constexpr double kColumnGapMillimetres = 6;
// A list across the page keeps its letters this far inside the safe margin: the first letter's
// side bearing would otherwise reach a little into it.
constexpr double kListInsetMillimetres = 1;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

int toPixels(double millimetres) {
    return static_cast<int>(millimetres / 25.4 * kDotsPerInch + 0.5);
}

std::uint64_t answerPageCount(const SheetOptions& options) {
    return (options.count + AnswerKeyPainter::kAnswersPerPage - 1) / AnswerKeyPainter::kAnswersPerPage;
}

std::uint64_t answerCopies(const SheetOptions& options) {
    return (options.answers ? 1 : 0) + (options.answerFile.empty() ? 0 : 1);
}

LevelRange levelsOf(const SheetOptions& options) {
    return {options.lowestLevel, options.highestLevel};
}

// The task's solution as the search finds it, with the cells its sheet asks as riddles; an
// unsolved cell stays empty.
Answer solve(std::uint32_t number, const Task& task, const SheetOptions& options) {
    Answer answer{number, worksheetTask(task, options.seed, number, options.riddlesPerTask).riddleCells,
                  task.givens};
    NullSearchHost quiet;
    const SearchResult result = search(answer.solution, SearchParams::solveProblem(), quiet);
    if (result.outcome != SearchOutcome::finished) answer.solution = task.givens;
    return answer;
}

QPageLayout worksheetPageLayout() {
    const double margin = kSafeMarginMillimetres * kPointsPerMillimetre;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

// One PDF file of A4 pages and the painter on it.
class PdfPages {
public:
    explicit PdfPages(DescriptorDevice& file) : file_(file), writer_(&file) {
        writer_.setTitle(QStringLiteral("Quadrelo"));
        writer_.setCreator(QStringLiteral("quadrelo-sheets"));
        writer_.setResolution(kDotsPerInch);
        writer_.setPageLayout(worksheetPageLayout());
    }

    bool begin() { return painter_.begin(&writer_); }
    // Starts the next page (begin() starts the first); false once the file has failed.
    bool next() {
        if (started_) writer_.newPage();
        started_ = true;
        return !file_.failed();
    }
    void end() { painter_.end(); }

    QPainter& painter() { return painter_; }
    // The painter's origin is the printable area's top-left corner, as on a printer.
    PrintableArea area() const { return worksheetArea(); }
    int paperWidth() const { return worksheetPaperWidth(); }
    int paperHeight() const { return worksheetPageLayout().fullRectPixels(kDotsPerInch).height(); }

private:
    DescriptorDevice& file_;
    QPdfWriter writer_;
    QPainter painter_;
    bool started_ = false;
};

// Fonts measured as the PDF draws them, without a page to draw on.
QFontMetrics printMetrics(const QFont& font) {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = static_cast<int>(kDotsPerInch / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return QFontMetrics(font, &device);
}

// How far the task page moves down so that the header band fits above the board's frame at
// `frameTop`, below the printable area's top.
int headerShift(int frameTop, bool withTitle) {
    int height = toPixels(kNameGapMillimetres) + printMetrics(printFont(kNameLinePoints)).height();
    if (withTitle)
        height += toPixels(kTitleGapMillimetres) + printMetrics(printFont(kTitlePoints, true)).height();
    return std::max(0, height - frameTop);
}

// The title, centred on the board, and "Name: … Klasse: … Datum: …" under it, at the board's left,
// above the board's frame at `frameTop`.
void paintHeaderBand(QPainter& painter, const PixelRect& board, int frameTop, const QString& title) {
    painter.setPen(Qt::black);
    painter.setFont(printFont(kNameLinePoints));
    const int nameBaseline = frameTop - toPixels(kNameGapMillimetres) - painter.fontMetrics().descent();
    painter.drawText(QPoint(board.x, nameBaseline), fromUtf8(kHeaderBandLine));
    const int nameTop = nameBaseline - painter.fontMetrics().ascent();
    if (title.isEmpty()) return;
    painter.setFont(printFont(kTitlePoints, true));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPoint(board.x + (board.width - metrics.horizontalAdvance(title)) / 2,
                            nameTop - toPixels(kTitleGapMillimetres) - metrics.descent()),
                     title);
}

}  // namespace

PrintableArea worksheetArea() {
    const QRect printable = worksheetPageLayout().paintRectPixels(kDotsPerInch);
    return {{kDotsPerInch, kDotsPerInch, printable.left(), printable.top()},
            printable.width(),
            printable.height()};
}

int worksheetPaperWidth() {
    return worksheetPageLayout().fullRectPixels(kDotsPerInch).width();
}

WorksheetPageGeometry worksheetPageGeometry(const PrintableArea& area, int paperWidth, bool headerBand,
                                            bool withTitle, const QString& footer) {
    const PageLayout layout(area.printer, kStartBoardSize.width, kStartBoardSize.height);
    const PixelRect picture = layout.picture();
    WorksheetPageGeometry geometry{};
    geometry.across = centringShift(picture.x + area.printer.offsetX, picture.width, paperWidth);
    geometry.down = headerBand ? headerShift(picture.y, withTitle) : 0;
    geometry.picture =
        QRect(picture.x + geometry.across, picture.y + geometry.down, picture.width, picture.height);
    const QFontMetrics footerMetrics = printMetrics(printFont(kFooterPoints));
    const double footerBottom = area.height - toPixels(kFooterLiftMillimetres);
    const double footerWidth = footerMetrics.horizontalAdvance(footer);
    geometry.footer = QRectF(geometry.picture.x() + (geometry.picture.width() - footerWidth) / 2,
                             footerBottom - footerMetrics.height(), footerWidth, footerMetrics.height());
    // The list starts where the window's page starts it and ends above the footer.
    const PixelPoint first = layout.riddleLine(0);
    const double top = first.y + geometry.down;
    const double bottom = geometry.footer.top() - toPixels(kListFooterGapMillimetres);
    const double left = first.x + geometry.across;
    geometry.list = {QRectF(left, top, area.width - left, bottom - top),
                     QRectF(toPixels(kListInsetMillimetres), top,
                            area.width - toPixels(kListInsetMillimetres), bottom - top),
                     static_cast<double>(toPixels(kColumnGapMillimetres))};
    return geometry;
}

int centringShift(int pictureLeft, int pictureWidth, int paperWidth) {
    const int shift = (paperWidth - pictureWidth) / 2 - pictureLeft;
    return shift / kCentringStep * kCentringStep;
}

namespace {

int pictureWidth() {
    return PageLayout({kDotsPerInch, kDotsPerInch, 0, 0}, kStartBoardSize.width, kStartBoardSize.height)
        .picture()
        .width;
}

class SheetRun {
public:
    SheetRun(const SheetOptions& options, const std::function<bool(std::uint64_t)>& pageDone)
        : options_(options), pageDone_(pageDone) {}

    SheetEnd write(DescriptorDevice& sheet, DescriptorDevice* answerKey) {
        PdfPages tasks(sheet);
        if (!tasks.begin()) return SheetEnd::failed;
        std::unique_ptr<PdfPages> separate;
        if (answerKey && !options_.answerFile.empty()) {
            separate = std::make_unique<PdfPages>(*answerKey);
            if (!separate->begin()) return SheetEnd::failed;
        }
        if (const SheetEnd end = writeTasks(tasks); end != SheetEnd::written) return end;
        std::vector<PdfPages*> keys;
        if (options_.answers) keys.push_back(&tasks);
        if (separate) keys.push_back(separate.get());
        if (const SheetEnd end = writeAnswers(keys); end != SheetEnd::written) return end;
        tasks.end();
        if (separate) separate->end();
        if (!sheet.flush()) return SheetEnd::failed;
        if (separate && !answerKey->flush()) return SheetEnd::failed;
        return SheetEnd::written;
    }

private:
    SheetEnd writeTasks(PdfPages& pages) {
        const TaskPagePainter taskPainter;
        const PrintableArea area = pages.area();
        Lcg rng(options_.seed);
        LevelDraw draw(levelsOf(options_));
        for (std::uint32_t number = 1; number <= options_.count; ++number) {
            if (!pages.next()) return SheetEnd::failed;
            const RatedTask rated = draw.next(rng, options_.riddles);
            const FreshTaskPage page(
                worksheetTask(rated.task, options_.seed, number, options_.riddlesPerTask));
            const QString footer = fromUtf8(
                taskFooter(number, options_.count, rated.rating, setCode(options_), options_.riddles));
            QPainter& painter = pages.painter();
            TaskPage taskPage = page.page();
            // The list is set for pupils below; the rest is the window's printed page.
            const QStringList riddleLines = std::exchange(taskPage.riddleLines, {});
            const WorksheetPageGeometry geometry = worksheetPageGeometry(
                area, pages.paperWidth(), options_.headerBand, !options_.title.empty(), footer);
            painter.save();
            painter.translate(geometry.across, geometry.down);
            if (options_.headerBand) {
                const PixelRect picture =
                    PageLayout(area.printer, taskPage.board.width, taskPage.board.height).picture();
                paintHeaderBand(painter, picture, picture.y, fromUtf8(options_.title));
            }
            taskPainter.paint(painter, area, taskPage);
            painter.restore();
            const RiddleList riddles = RiddleList::forPage(riddleLines, geometry.list, kDotsPerInch);
            riddles.paint(painter, riddles.layout(riddleLines, geometry.list));
            // Lifted off the safe margin: the footer, the only link to the key, is never cut.
            paintFooter(painter, geometry.picture.x(), geometry.picture.width(),
                        area.height - toPixels(kFooterLiftMillimetres), footer);
            if (!pageFinished()) return SheetEnd::cancelled;
        }
        return SheetEnd::written;
    }

    // The same tasks once more from the same seed, rather than all of them kept in memory.
    SheetEnd writeAnswers(const std::vector<PdfPages*>& files) {
        if (files.empty()) return SheetEnd::written;
        std::vector<AnswerKeyPainter> painters;
        for (PdfPages* file : files)
            painters.emplace_back(file->area(), file->paperWidth(), file->paperHeight(),
                                  fromUtf8(answerKeyTitle(options_.title)));
        Lcg again(options_.seed);
        LevelDraw draw(levelsOf(options_));
        std::vector<Answer> answers;
        const auto answerPages = static_cast<std::uint32_t>(answerPageCount(options_));
        std::uint32_t number = 1;
        for (std::uint32_t page = 1; page <= answerPages; ++page) {
            answers.clear();
            for (; answers.size() < AnswerKeyPainter::kAnswersPerPage && number <= options_.count; ++number)
                answers.push_back(solve(number, draw.next(again, options_.riddles).task, options_));
            const QString footer = fromUtf8(answerFooter(page, answerPages, setCode(options_)));
            for (std::size_t i = 0; i < files.size(); ++i) {
                if (!files[i]->next()) return SheetEnd::failed;
                painters[i].paint(files[i]->painter(), answers, footer);
                if (!pageFinished()) return SheetEnd::cancelled;
            }
        }
        return SheetEnd::written;
    }

    bool pageFinished() { return pageDone_(++done_); }

    const SheetOptions& options_;
    const std::function<bool(std::uint64_t)>& pageDone_;
    std::uint64_t done_ = 0;
};

}  // namespace

bool titleFitsOneLine(const std::string& title) {
    return printMetrics(printFont(kTitlePoints, true)).horizontalAdvance(fromUtf8(title)) <= pictureWidth();
}

std::uint64_t sheetPageCount(const SheetOptions& options) {
    return options.count + answerCopies(options) * answerPageCount(options);
}

SheetEnd writeSheet(const SheetOptions& options, DescriptorDevice& sheet, DescriptorDevice* answerKey,
                    const std::function<bool(std::uint64_t)>& pageDone) {
    return SheetRun(options, pageDone).write(sheet, answerKey);
}
