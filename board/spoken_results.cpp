#include "board/spoken_results.h"

#include <vector>

#include "board/cell_content.h"

namespace {

constexpr std::size_t kCellsNamed = 3;

std::string withPrefix(const char* prefix, const CellGrid& before, const CellGrid& after) {
    return std::string(prefix) + ": " + spokenChanges(before, after);
}

}  // namespace

std::string spokenCellResult(const CellGrid& work, int column, int row) {
    return cellLabel(column, row) + ' ' + spokenCellContent(work.cell(column, row));
}

std::string spokenChanges(const CellGrid& before, const CellGrid& after) {
    std::vector<std::string> changed;
    for (int row = 0; row < CellGrid::kSide; ++row)
        for (int column = 0; column < CellGrid::kSide; ++column)
            if (before.cell(column, row) != after.cell(column, row))
                changed.push_back(spokenCellResult(after, column, row));
    if (changed.empty()) return "nichts geändert";
    if (changed.size() > kCellsNamed) return std::to_string(changed.size()) + " Felder";
    std::string spoken = changed.front();
    for (std::size_t i = 1; i < changed.size(); ++i)
        spoken += ", " + changed[i];
    return spoken;
}

std::string spokenUndo(const CellGrid& before, const CellGrid& after) {
    return withPrefix("Rückgängig", before, after);
}

std::string spokenRedo(const CellGrid& before, const CellGrid& after) {
    return withPrefix("Wiederholen", before, after);
}

std::string spokenCandidateHint(const CellGrid& before, const CellGrid& after) {
    return withPrefix("Hilfe geben", before, after);
}

std::string spokenReveal(const CellGrid& before, const CellGrid& after) {
    return withPrefix("Feld ausfüllen", before, after);
}

std::string spokenSolve(const CellGrid& before, const CellGrid& after) {
    return withPrefix("Problem lösen", before, after);
}

std::string spokenNewTask(const CellGrid& taskGrid) {
    int riddles = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!taskGrid.at(i).empty()) ++riddles;
    return "Neue Aufgabe: " + std::to_string(riddles) + " Rätsel";
}

std::string spokenRuleCheck(const RuleCheck& check) {
    if (check.verdict == RuleVerdict::conflict) return check.statusText + ' ' + check.place;
    return check.statusText;
}
