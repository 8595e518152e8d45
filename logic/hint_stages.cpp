#include "logic/hint_stages.h"

#include <algorithm>
#include <bit>

#include "logic/logical_hint.h"
#include "logic/solution.h"

namespace {

using namespace logic;

const std::string kPrefix = " Tipp: ";
// The longest text, in characters with the prefix, that the status line shows whole: 537 pixels
// hold about 62 characters of its font; the margin allows for wide letters.
constexpr std::size_t kLongestText = 58;

std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// The first of the ways to say it, from the fullest, that fits the status line; the shortest else.
std::string fitting(const std::vector<std::string>& variants) {
    for (const std::string& text : variants)
        if (characters(kPrefix) + characters(text) <= kLongestText) return text;
    return variants.back();
}

bool hasGivens(const CellGrid& task) {
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty()) return true;
    return false;
}

std::optional<std::string> taskProblem(const LogicGrid& board, const std::optional<LogicGrid>& solution,
                                       const CellGrid& task, const CellGrid& work) {
    if (solution) {
        for (int cell = 0; cell < kCells; ++cell)
            if (board.digits[cell] != 0 && board.digits[cell] != solution->digits[cell])
                return kPrefix + "In " + cellName(cell) + " steht eine falsche Zahl.";
    }
    int open = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty() && work.at(i) != task.at(i)) ++open;
    if (open > 0) return kPrefix + "Noch " + std::to_string(open) + " Rätsel offen.";
    return {};
}

// "A", "A und B", "A, B und C".
std::string listed(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " und " : ", ";
        text += parts[i];
    }
    return text;
}

// "C4, C8 und F4"; past `named` + 1 cells "C4, C8 und 3 weiteren".
std::string cellList(const std::vector<int>& cells, std::size_t named = 3) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < cells.size() && (i < named || cells.size() == named + 1); ++i)
        names.push_back(cellName(cells[i]));
    if (names.size() < cells.size())
        names.push_back(std::to_string(cells.size() - names.size()) + " weiteren");
    return listed(names);
}

std::vector<std::string> digitNames(DigitMask digits) {
    std::vector<std::string> names;
    for (int digit = 1; digit <= 9; ++digit)
        if (digits >> digit & 1u) names.push_back(std::to_string(digit));
    return names;
}

// "1/7" for a subset's digits.
std::string slashed(DigitMask digits) {
    std::string text;
    for (const std::string& name : digitNames(digits))
        text += (text.empty() ? "" : "/") + name;
    return text;
}

// Boxes by their place too, for a player who does not count them: "Block 3 (oben rechts)".
std::string placedUnitName(int unit, int cell) {
    static constexpr const char* kPlaces[9] = {"oben links",  "oben Mitte",  "oben rechts",
                                               "Mitte links", "Mitte",       "Mitte rechts",
                                               "unten links", "unten Mitte", "unten rechts"};
    if (unit < kFirstRowUnit) return unitName(unit, cell) + " (" + kPlaces[unit] + ")";
    return unitName(unit, cell);
}

// "Zeilen A und F" or "Spalten 2, 5 und 8" for units of one kind; "Spalten 2/5/8" `short`.
std::string linesName(const std::vector<int>& units, bool brief = false) {
    std::vector<std::string> names;
    for (const int unit : units)
        names.push_back(unit < kFirstColumnUnit
                            ? std::string(1, static_cast<char>('A' + unit - kFirstRowUnit))
                            : std::to_string(unit - kFirstColumnUnit + 1));
    std::string list = brief ? "" : listed(names);
    for (std::size_t i = 0; brief && i < names.size(); ++i)
        list += (i == 0 ? "" : "/") + names[i];
    return (units.front() < kFirstColumnUnit ? "Zeilen " : "Spalten ") + list;
}

std::vector<int> unitCells(int unit, int cell) {
    if (unit == kCellUnit) return {cell};
    return {kUnitCells[unit].begin(), kUnitCells[unit].end()};
}

std::string onDigit(const Finding& pattern) {
    return std::string(techniqueName(pattern.level)) + " auf der " + std::to_string(pattern.digit) + ": ";
}

std::string chainText(const Finding& pattern) {
    const std::string head = onDigit(pattern).substr(0, onDigit(pattern).size() - 2);
    const std::string from = cellName(pattern.cells.front()), to = cellName(pattern.cells.back());
    return fitting(
        {head + " von " + from + " nach " + to + " (" + std::to_string(pattern.cells.size()) + " Felder).",
         head + " von " + from + " nach " + to + ".",
         std::string(techniqueName(pattern.level)) + ": " + from + " bis " + to + "."});
}

// Stage 2 of a removing step: the technique, its digit and where it lies.
std::string patternText(const Finding& pattern) {
    const std::vector<int>& cells = pattern.cells;
    const std::vector<int>& units = pattern.units;
    const std::string name = techniqueName(pattern.level);
    const std::string digit = std::to_string(pattern.digit);
    switch (pattern.level) {
        case kBoxLineReduction:
            return fitting({name + " der " + digit + ": " + placedUnitName(units[0], cells[0]) + ", " +
                                placedUnitName(units[1], cells[0]) + ".",
                            name + " der " + digit + ": " + unitName(units[0], cells[0]) + ", " +
                                unitName(units[1], cells[0]) + "."});
        case kNakedPair:
        case kHiddenPair:
        case kNakedTriple:
        case kHiddenTriple: {
            const std::string head = name + " " + slashed(pattern.digits) + " in ";
            return fitting({head + placedUnitName(units[0], cells[0]) + ": " + cellList(cells) + ".",
                            head + unitName(units[0], cells[0]) + ": " + cellList(cells) + "."});
        }
        case kXWing:
        case kSwordfish: {
            const auto half = static_cast<std::ptrdiff_t>(units.size() / 2);
            const std::vector<int> lines(units.begin(), units.begin() + half),
                crosses(units.begin() + half, units.end());
            return fitting(
                {onDigit(pattern) + linesName(lines) + ", " + linesName(crosses) + ".",
                 onDigit(pattern) + linesName(lines, true) + ", " + linesName(crosses, true) + "."});
        }
        case kSkyscraper: {
            const std::string tops = "Spitzen " + cellName(cells[0]) + " und " + cellName(cells[1]) + ".";
            return fitting(
                {onDigit(pattern) + linesName({units[0], units[1]}) + ", " + tops, onDigit(pattern) + tops});
        }
        case kTwoStringKite: {
            const std::string ends = "Enden " + cellName(cells[0]) + " und " + cellName(cells[1]) + ".";
            return fitting({onDigit(pattern) + unitName(units[0], cells[0]) + ", " +
                                unitName(units[1], cells[0]) + ", " + ends,
                            onDigit(pattern) + ends});
        }
        case kXYWing:
        case kXYZWing:
            return name + ": Angel " + cellName(cells[0]) + ", Flügel " + cellName(cells[1]) + " und " +
                   cellName(cells[2]) + ".";
        case kWWing:
            return name + ": " + cellName(cells[0]) + " und " + cellName(cells[1]) + " (" +
                   slashed(pattern.digits) + "), Brücke " +
                   slashed(static_cast<DigitMask>(pattern.digits & ~DigitSet::bit(pattern.digit))) + " in " +
                   cellName(cells[2]) + " und " + cellName(cells[3]) + ".";
        case kSimpleColouring:
            return fitting({onDigit(pattern) + cellList(cells) + ".",
                            onDigit(pattern) + cellList(cells, 2) + ".",
                            onDigit(pattern) + cellList(cells, 1) + "."});
        case kFinnedXWing:
        case kFinnedSwordfish: {
            const auto half = static_cast<std::ptrdiff_t>(units.size() / 2);
            const std::vector<int> lines(units.begin(), units.begin() + half),
                crosses(units.begin() + half, units.end());
            return fitting({onDigit(pattern) + linesName(lines) + ", " + linesName(crosses) + ".",
                            onDigit(pattern) + linesName(lines, true) + ", " + linesName(crosses, true) + ".",
                            onDigit(pattern) + linesName(lines, true) + "."});
        }
        case kEmptyRectangle: {
            const std::string pair =
                "Paar " + cellName(cells[cells.size() - 2]) + " und " + cellName(cells.back()) + ".";
            return fitting({onDigit(pattern) + placedUnitName(units[0], cells[0]) + ", " + pair,
                            onDigit(pattern) + unitName(units[0], cells[0]) + ", " + pair});
        }
        case kUniqueRectangle: {
            const std::vector<int> corners(cells.begin(), cells.begin() + 4);
            const DigitMask pair = pattern.digits;
            return fitting({name + " " + slashed(pair) + ": " + cellList(corners) + ".",
                            name + ": " + cellList(corners) + ".", name + ": " + cellList(corners, 2) + "."});
        }
        case kMedusa: {
            std::vector<int> distinct;
            for (const int cell : cells)
                if (std::find(distinct.begin(), distinct.end(), cell) == distinct.end())
                    distinct.push_back(cell);
            return fitting({name + ": " + cellList(distinct) + ".", name + ": " + cellList(distinct, 2) + ".",
                            name + ": " + cellList(distinct, 1) + "."});
        }
        case kAlsXZ:
            return fitting({name + " über die " + digit + ": " + unitName(units[0], cells[0]) + " und " +
                                unitName(units[1], cells.back()) + ".",
                            name + " über die " + digit + "."});
        default:  // the chains
            return chainText(pattern);
    }
}

// The stage after the pattern: what it takes away.
std::string removalText(const Finding& pattern, std::vector<int>& cells, DigitMask& digits) {
    for (const Removal& removal : pattern.removals) {
        cells.push_back(removal.cell);
        digits |= removal.digits;
    }
    std::sort(cells.begin(), cells.end());
    std::vector<std::string> variants;
    for (const std::size_t named : {3, 2, 1}) {
        const std::string where = cellList(cells, named);
        if (pattern.level == kHiddenPair || pattern.level == kHiddenTriple)
            variants.push_back("Damit bleiben in " + where + " nur " + slashed(pattern.digits) + ".");
        else if (std::has_single_bit(digits))
            variants.push_back("Damit fällt die " + std::to_string(std::countr_zero(digits)) + " in " +
                               where + " weg.");
        else
            variants.push_back("Damit fallen " + slashed(digits) + " in " + where + " weg.");
    }
    return fitting(variants);
}

std::vector<HintStep> stepsOf(const LogicalHint& hint, const std::optional<LogicGrid>& solution) {
    if (hint.level == kGuessing) {
        const int cell = hint.guessCell;
        std::vector<std::string> digits = digitNames(hint.guessDigits);
        std::string choice = digits.back();
        digits.pop_back();
        for (std::size_t i = 0; i < digits.size(); ++i)
            choice.insert(0, digits[digits.size() - 1 - i] + (i == 0 ? " oder " : ", "));
        const int digit = solution->digits[cell];
        return {{kPrefix + "Probiere in " + cellName(cell) + ": " + choice + ".",
                 {MarkingKind::pattern, {cell}, hint.guessDigits}},
                {kPrefix + cellName(cell) + " = " + std::to_string(digit) + ".",
                 {MarkingKind::target, {cell}, DigitSet::bit(digit)}}};
    }
    const bool placing = hint.level <= kLastPlacingLevel;
    const std::vector<int> unit = unitCells(hint.unit, hint.cell);
    const std::string unitText =
        placing ? unitName(hint.unit, hint.cell) : placedUnitName(hint.unit, hint.cell);
    std::vector<HintStep> steps{{kPrefix + "Schau auf " + unitText + ".", {MarkingKind::unit, unit, 0}}};
    const Finding& pattern = hint.pattern;
    if (placing) {
        steps.push_back(
            {kPrefix + techniqueName(hint.level) + " in " + unitText + ".", {MarkingKind::pattern, unit, 0}});
    } else if (!pattern.removals.empty()) {
        steps.push_back(
            {kPrefix + patternText(pattern), {MarkingKind::pattern, pattern.cells, pattern.digits}});
        HintMarking removal{MarkingKind::removal, {}, 0};
        const std::string text = removalText(pattern, removal.cells, removal.digits);
        steps.push_back({kPrefix + text, removal});
    }
    steps.push_back({kPrefix + cellName(hint.cell) + " = " + std::to_string(hint.digit) + ".",
                     {MarkingKind::target, {hint.cell}, DigitSet::bit(hint.digit)}});
    return steps;
}

}  // namespace

std::vector<HintStep> hintSteps(const CellGrid& task, const CellGrid& work) {
    const LogicGrid board = readLogicGrid(work);
    std::optional<LogicGrid> solution;
    if (hasGivens(task)) {
        solution = solveGrid(readLogicGrid(task));  // a task's givens have one solution
        if (std::optional<std::string> problem = taskProblem(board, solution, task, work))
            return {{*problem, {}}};
    } else if (std::all_of(board.digits.begin(), board.digits.end(), [](int digit) { return digit == 0; })) {
        return {{kPrefix + "Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen.", {}}};
    }
    if (hasRepeatedDigit(board)) return {{kPrefix + "Das Arbeitsfeld enthält Fehler.", {}}};
    if (!solution) solution = solveGrid(board);
    if (!solution) return {{kPrefix + "Das Arbeitsfeld hat keine Lösung – eine Zahl ist falsch.", {}}};
    const LogicalHint hint = findHint(board);
    if (hint.level == 0) return {{kPrefix + "Alles gelöst.", {}}};
    return stepsOf(hint, solution);
}

std::string hintText(const CellGrid& task, const CellGrid& work, int stage) {
    const std::vector<HintStep> steps = hintSteps(task, work);
    return steps[std::min(static_cast<std::size_t>(stage), steps.size()) - 1].text;
}

HintStep HintStages::press(const CellGrid& task, const CellGrid& work) {
    if (lastTask_ == task && lastWork_ == work) {
        stage_ = std::min(stage_ + 1, steps_.size() - 1);
    } else {
        steps_ = hintSteps(task, work);
        stage_ = 0;
        lastTask_ = task;
        lastWork_ = work;
    }
    return steps_[stage_];
}
