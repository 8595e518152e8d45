#include "sheets/sheet_writer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "draw/answer_key_painter.h"
#include "draw/fresh_task_page.h"
#include "draw/task_page_painter.h"
#include "logic/logic_grid.h"
#include "logic/rating.h"
#include "print/sheet_texts.h"
#include "sheets/descriptor_device.h"
#include "solver/search.h"
#include "task/lcg.h"
#include "task/task_generator.h"

namespace {

// The resolution of a cups-pdf queue, on which "Aufgabe drucken" prints the same page.
constexpr int kDotsPerInch = 1200;
// Qt's PDF printer keeps these margins on every side; the worksheet keeps them too.
constexpr double kMarginPoints = 10;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

std::uint64_t answerPageCount(const SheetOptions& options) {
    if (!options.answers) return 0;
    return (options.count + AnswerKeyPainter::kAnswersPerPage - 1) / AnswerKeyPainter::kAnswersPerPage;
}

// The task's solution as the search finds it; an unsolved cell stays empty.
Answer solve(std::uint32_t number, const Task& task) {
    Answer answer{number, task.givens, task.givens};
    NullSearchHost quiet;
    const SearchResult result = search(answer.solution, SearchParams::solveProblem(), quiet);
    if (result.outcome != SearchOutcome::finished) answer.solution = task.givens;
    return answer;
}

class SheetPages {
public:
    SheetPages(QPdfWriter& writer, DescriptorDevice& file, const std::function<void(std::uint64_t)>& pageDone)
        : writer_(writer), file_(file), pageDone_(pageDone) {}

    // Starts the next page (the painter starts the first); false once the file has failed.
    bool next() {
        if (done_ > 0) writer_.newPage();
        return !file_.failed();
    }
    void finished() { pageDone_(++done_); }

private:
    QPdfWriter& writer_;
    DescriptorDevice& file_;
    const std::function<void(std::uint64_t)>& pageDone_;
    std::uint64_t done_ = 0;
};

}  // namespace

std::uint64_t sheetPageCount(const SheetOptions& options) {
    return options.count + answerPageCount(options);
}

bool writeSheet(const SheetOptions& options, DescriptorDevice& file,
                const std::function<void(std::uint64_t)>& pageDone) {
    QPdfWriter writer(&file);
    writer.setTitle(QStringLiteral("Quadrelo"));
    writer.setCreator(QStringLiteral("quadrelo-sheets"));
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                                     QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    // The painter's origin is the printable area's top-left corner, as on a printer.
    const QRect printable = writer.pageLayout().paintRectPixels(kDotsPerInch);
    const PrintableArea area{{kDotsPerInch, kDotsPerInch, printable.left(), printable.top()},
                             printable.width(),
                             printable.height()};
    SheetPages pages(writer, file, pageDone);

    const TaskPagePainter taskPainter;
    Lcg rng(options.seed);
    for (std::uint32_t number = 1; number <= options.count; ++number) {
        if (!pages.next()) return false;
        const Task task = generateTask(rng);
        const int rating = logic::rateGrid(logic::readLogicGrid(task.givens));
        const FreshTaskPage page(task);
        taskPainter.paint(painter, area, page.page(),
                          fromUtf8(taskFooter(number, options.count, options.seed, rating)));
        pages.finished();
    }

    // The same tasks once more from the same seed, rather than all of them kept in memory.
    const AnswerKeyPainter answerPainter(area, writer.pageLayout().fullRectPixels(kDotsPerInch).width());
    Lcg again(options.seed);
    std::vector<Answer> answers;
    const auto answerPages = static_cast<std::uint32_t>(answerPageCount(options));
    std::uint32_t number = 1;
    for (std::uint32_t page = 1; page <= answerPages; ++page) {
        answers.clear();
        for (; answers.size() < AnswerKeyPainter::kAnswersPerPage && number <= options.count; ++number)
            answers.push_back(solve(number, generateTask(again)));
        if (!pages.next()) return false;
        answerPainter.paint(painter, answers, fromUtf8(answerFooter(page, answerPages, options.seed)));
        pages.finished();
    }
    painter.end();
    return file.flush();
}
