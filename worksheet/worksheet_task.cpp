#include "worksheet/worksheet_task.h"

#include <utility>

#include "task/lcg.h"

namespace {

// A generator of its own per task, so the choice neither disturbs the task generator's draws
// nor depends on the tasks before it.
Lcg choiceGenerator(std::uint32_t seed, std::uint32_t number) {
    std::uint32_t mixed = seed ^ (number * 0x9E3779B9u);
    mixed ^= mixed >> 16;
    mixed *= 0x85EBCA6Bu;
    mixed ^= mixed >> 13;
    return Lcg(mixed);
}

}  // namespace

WorksheetTask worksheetTask(const Task& task, std::uint32_t seed, std::uint32_t number, int maxRiddles) {
    WorksheetTask sheet{task.givens, freshWorkField(), {}, {}};
    std::vector<int> givenCells;  // row-major, as the riddle lines follow them
    for (int row = 0; row < CellGrid::kSide; ++row)
        for (int column = 0; column < CellGrid::kSide; ++column)
            if (!task.givens.cell(column, row).empty()) givenCells.push_back(CellGrid::index(column, row));

    const auto givenCount = static_cast<int>(givenCells.size());
    std::vector<bool> riddle(givenCells.size(), true);
    if (maxRiddles > 0 && maxRiddles < givenCount) {
        // The first maxRiddles places of a shuffle of the givens stay riddles.
        std::vector<int> order(givenCells.size());
        for (int i = 0; i < givenCount; ++i)
            order[static_cast<std::size_t>(i)] = i;
        Lcg rng = choiceGenerator(seed, number);
        for (int i = givenCount - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)],
                      order[rng.below(static_cast<std::uint32_t>(i + 1))]);
        riddle.assign(givenCells.size(), false);
        for (int i = 0; i < maxRiddles; ++i)
            riddle[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = true;
    }

    sheet.riddleLines.push_back(task.riddleLines.front());
    for (std::size_t k = 0; k < givenCells.size(); ++k) {
        if (riddle[k]) {
            sheet.riddleLines.push_back(task.riddleLines[k + 1]);
            sheet.riddleCells.push_back(givenCells[k]);
        } else {
            sheet.workField.setAt(givenCells[k], task.givens.at(givenCells[k]));
        }
    }
    return sheet;
}
