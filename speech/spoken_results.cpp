#include "speech/spoken_results.h"

#include <vector>

#include "grid/cell_content.h"
#include "logic/level_bands.h"

namespace {

constexpr std::size_t kCellsNamed = 3;

std::string withPrefix(const char* prefix, const std::vector<int>& changed, const CellGrid& after) {
    return std::string(prefix) + ", " + spokenChanges(changed, after);
}

}  // namespace

std::string spokenCellResult(const CellGrid& work, int column, int row) {
    return cellLabel(column, row) + ' ' + spokenCellContent(work.cell(column, row));
}

std::string spokenChanges(const std::vector<int>& changed, const CellGrid& after) {
    if (changed.empty()) return "nichts geändert";
    if (changed.size() > kCellsNamed) return std::to_string(changed.size()) + " Felder";
    std::string spoken;
    for (const int cell : changed)
        spoken += (spoken.empty() ? "" : ", ") + spokenCellResult(after, columnOf(cell), rowOf(cell));
    return spoken;
}

std::string spokenUndo(const std::vector<int>& changed, const CellGrid& after) {
    return withPrefix("Rückgängig", changed, after);
}

std::string spokenRedo(const std::vector<int>& changed, const CellGrid& after) {
    return withPrefix("Wiederholen", changed, after);
}

std::string spokenCandidateHint(const std::vector<int>& changed, const CellGrid& after) {
    return withPrefix("Hilfe geben", changed, after);
}

std::string spokenReveal(const std::vector<int>& changed, const CellGrid& after) {
    return withPrefix("Feld ausfüllen", changed, after);
}

std::string spokenSolve(const std::vector<int>& changed, const CellGrid& after) {
    return withPrefix("Problem lösen", changed, after);
}

std::string spokenNewTask(const CellGrid& taskGrid, int level, int highestGrade, std::string_view practised) {
    int riddles = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!taskGrid.at(i).empty()) ++riddles;
    const std::string band = !practised.empty() ? std::string(practised) + " üben, "
                             : level >= 1       ? std::string(logic::bandOf(level).name) + ", "
                                                : std::string();
    const std::string grade =
        highestGrade >= 1 ? "Rätsel bis Klasse " + std::to_string(highestGrade) + ", " : std::string();
    return "Neue Aufgabe, " + band + grade + std::to_string(riddles) + " Rätsel";
}

std::string spokenRuleCheck(const RuleCheck& check) {
    if (check.verdict == RuleVerdict::conflict) return check.statusText + ' ' + check.place;
    return check.statusText;
}
