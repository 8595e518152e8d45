#include "pdf/class_print_size.h"

#include "draw/fresh_task_page.h"
#include "draw/riddle_list.h"
#include "levels/level_draw.h"
#include "pdf/sheet_writer.h"
#include "task/lcg.h"
#include "worksheet/worksheet_task.h"

namespace {

constexpr int kDotsPerInch = 1200;

// Whether task `number`'s list, with at most `limit` riddles, stands in 11 points on its page.
bool fits(const Task& task, std::uint32_t number, int limit, const SheetOptions& options,
          const RiddleListArea& area, const RiddleList& list) {
    const FreshTaskPage page(worksheetTask(task, options.seed, number, limit));
    return list.layout(page.page().riddleLines, area).fits;
}

int givensOf(const Task& task) {
    int count = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        count += task.givens.at(i).empty() ? 0 : 1;
    return count;
}

}  // namespace

int riddlesInElevenPoints(const SheetOptions& options) {
    const RiddleListArea area = worksheetPageGeometry(worksheetArea(), worksheetPaperWidth(),
                                                      options.headerBand, !options.title.empty(), QString())
                                    .list;
    const RiddleList list(kDotsPerInch, kWorksheetRiddlePoints);
    int limit = options.riddlesPerTask;
    // A lower limit for one task may choose longer riddles on another that fitted before, so the
    // set is looked through again until every task fits.
    for (bool lowered = true; lowered;) {
        lowered = false;
        Lcg rng(options.seed);
        LevelDraw draw({options.lowestLevel, options.highestLevel});
        for (std::uint32_t number = 1; number <= options.count; ++number) {
            const Task task = draw.next(rng, options.riddles).task;
            if (fits(task, number, limit, options, area, list)) continue;
            int fewer = (limit > 0 ? limit : givensOf(task)) - 1;
            while (fewer > 1 && !fits(task, number, fewer, options, area, list))
                --fewer;
            limit = fewer;
            lowered = true;
        }
    }
    return limit;
}
