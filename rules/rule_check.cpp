#include "rules/rule_check.h"

#include <array>
#include <optional>

#include "grid/text.h"

namespace {

constexpr const char* kConflictText = "Fehlerhafte Zahl im Arbeitsfeld!";
constexpr const char* kSolvedText = "Gratulation! Sie haben das Sudoku-Rätsel gelöst!";

// Counts the digits of one unit of nine cells; stops at the first entry that is no number.
class UnitCounter {
public:
    explicit UnitCounter(const CellGrid& work) : work_(work) {}

    // Returns the conversion error of a non-digit entry, if the unit holds one.
    std::optional<std::string> count(int column, int row) {
        const std::string& text = work_.cell(column, row);
        if (!isCountedCell(text)) return std::nullopt;
        const std::optional<long> number = toWholeNumber(text);
        if (!number) return notAWholeNumberMessage(text);
        if (*number >= 1 && *number <= 9) ++counts_[static_cast<std::size_t>(*number)];
        return std::nullopt;
    }

    // The smallest digit the unit holds twice, or 0.
    int repeatedDigit() const {
        for (int digit = 1; digit <= 9; ++digit)
            if (counts_[static_cast<std::size_t>(digit)] > 1) return digit;
        return 0;
    }

    void reset() { counts_.fill(0); }
    const CellGrid& work() const { return work_; }

private:
    const CellGrid& work_;
    std::array<int, 10> counts_{};
};

// The cells of a unit that hold `digit`, and the place for the ear that names them: "8 doppelt in
// Zeile A, A3 und A8". `cellOf(k)` names the unit's cells for k = 0 to 8.
template <typename CellOf>
void nameClash(const CellGrid& work, int digit, const std::string& unitName, CellOf cellOf,
               RuleCheck& conflict) {
    conflict.place = std::to_string(digit) + " doppelt in " + unitName;
    conflict.cells.clear();
    std::vector<std::string> labels;
    for (int k = 0; k < 9; ++k) {
        const auto [column, row] = cellOf(k);
        const std::string& text = work.cell(column, row);
        if (!isCountedCell(text) || toWholeNumber(text) != digit) continue;
        conflict.cells.push_back(CellGrid::index(column, row));
        labels.push_back(cellLabel(column, row));
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
        conflict.place += (i == 0 ? ", " : i + 1 == labels.size() ? " und " : ", ") + labels[i];
}

// One unit, named for the ear: the nine cells that `cellOf(k)` names for k = 0 to 8.
template <typename CellOf>
std::optional<RuleCheck> checkUnit(UnitCounter& counter, const std::string& unitName, CellOf cellOf) {
    counter.reset();
    for (int k = 0; k < 9; ++k) {
        const auto [column, row] = cellOf(k);
        if (auto error = counter.count(column, row))
            return RuleCheck{RuleVerdict::notANumber, "", std::move(*error)};
    }
    const int digit = counter.repeatedDigit();
    if (digit == 0) return std::nullopt;
    RuleCheck conflict{RuleVerdict::conflict, kConflictText, ""};
    nameClash(counter.work(), digit, unitName, cellOf, conflict);
    return conflict;
}

struct Cell {
    int column;
    int row;
};

}  // namespace

RuleCheck checkRules(const CellGrid& work) {
    UnitCounter counter(work);
    for (int i = 0; i < 9; ++i) {
        if (auto found = checkUnit(counter, rowName(i), [i](int k) { return Cell{k, i}; })) return *found;
        if (auto found = checkUnit(counter, columnName(i), [i](int k) { return Cell{i, k}; })) return *found;
    }
    for (int boxColumn = 0; boxColumn < 3; ++boxColumn) {
        for (int boxRow = 0; boxRow < 3; ++boxRow) {
            const auto inBox = [&](int k) { return Cell{3 * boxColumn + k % 3, 3 * boxRow + k / 3}; };
            if (auto found = checkUnit(counter, blockName(3 * boxRow + boxColumn), inBox)) return *found;
        }
    }
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!isCountedCell(work.at(i))) return {RuleVerdict::open, "", ""};
    return {RuleVerdict::solved, kSolvedText, ""};
}

void nameClashOfCell(const CellGrid& work, int column, int row, RuleCheck& conflict) {
    const std::string& text = work.cell(column, row);
    if (conflict.verdict != RuleVerdict::conflict || !isCountedCell(text)) return;
    const std::optional<long> number = toWholeNumber(text);
    if (!number || *number < 1 || *number > 9) return;
    const int digit = static_cast<int>(*number);
    const auto holdsTwice = [&](auto cellOf) {
        int count = 0;
        for (int k = 0; k < 9; ++k) {
            const auto [c, r] = cellOf(k);
            const std::string& other = work.cell(c, r);
            if (isCountedCell(other) && toWholeNumber(other) == digit) ++count;
        }
        return count > 1;
    };
    const auto inRow = [row](int k) { return Cell{k, row}; };
    const auto inColumn = [column](int k) { return Cell{column, k}; };
    const int box = boxOf(column, row);
    const auto inBox = [box](int k) { return Cell{box % 3 * 3 + k % 3, box / 3 * 3 + k / 3}; };
    if (holdsTwice(inRow))
        nameClash(work, digit, rowName(row), inRow, conflict);
    else if (holdsTwice(inColumn))
        nameClash(work, digit, columnName(column), inColumn, conflict);
    else if (holdsTwice(inBox))
        nameClash(work, digit, blockName(box), inBox, conflict);
}

bool givensAnswered(const CellGrid& task, const CellGrid& work) {
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty() && task.at(i) != work.at(i)) return false;
    return true;
}
