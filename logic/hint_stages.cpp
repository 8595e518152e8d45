/*
 * Builds a hint as a list of stages and walks through them as the player asks again. hintSteps
 * first answers boards that allow no hint, such as those with open puzzles, wrong or repeated
 * digits or candidates struck too far; then stepsOf words the found hint, through removingSteps
 * where candidates must go before a digit can be placed. A stage holds a whole sentence, a brief
 * form for the status line and a marking for the board. HintStages keeps the list with the two
 * grids it was made for, so a changed grid starts over.
 */
#include "logic/hint_stages.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "grid/cell_content.h"
#include "grid/text.h"
#include "logic/forcing_chain_text.h"
#include "logic/hint_sentences.h"
#include "logic/logical_hint.h"
#include "logic/solution.h"

namespace {

using namespace logic;

// The prefix counts toward the limit below: its 7 characters leave 51 for the text itself.
const std::string kPrefix = " Tipp: ";
// The longest text, in characters with the prefix, that the status line shows whole: 537 pixels
// hold about 62 characters of its font; the margin allows for wide letters.
constexpr std::size_t kLongestText = 58;

// The first of the ways to say it, from the fullest, that fits the status line; the shortest else.
std::string fitting(const std::vector<std::string>& variants) {
    // The list must not be empty, and the shortest form has to come last, because the last entry
    // is returned even when it is too long for the line.
    for (const std::string& text : variants)
        if (characterCount(kPrefix) + characterCount(text) <= kLongestText) return text;
    return variants.back();
}

bool hasGivens(const CellGrid& task) {
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty()) return true;
    return false;
}

std::optional<std::string> taskProblem(const LogicGrid& board, const std::optional<LogicGrid>& solution,
                                       const CellGrid& task, const CellGrid& work) {
    // A digit that contradicts the solution is reported before the open puzzles are counted, and
    // the first such cell in index order is named. Without a solution this check is skipped. An
    // empty result means that the hint may go on.
    if (solution) {
        for (int cell = 0; cell < kCells; ++cell)
            if (board.digits[cell] != 0 && board.digits[cell] != solution->digits[cell])
                return "In " + cellName(cell) + " steht eine falsche Zahl.";
    }
    int open = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty() && work.at(i) != task.at(i)) ++open;
    if (open > 0) return "Noch " + std::to_string(open) + " Rätsel offen.";
    return {};
}

// "C4, C8 und F4"; past `named` + 1 cells "C4, C8 und 3 weiteren".
std::string cellList(const std::vector<int>& cells, std::size_t named = 3) {
    // One cell over the limit is named instead of counted, because "1 weiteren" is longer than the
    // name itself. With a limit of 3, four cells are all named, while five give three names and "2
    // weiteren".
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
    // kCellUnit stands for a hint that rests on the cell alone, so it is caught before the table
    // lookup and gives just that cell.
    if (unit == kCellUnit) return {cell};
    return {kUnitCells[unit].begin(), kUnitCells[unit].end()};
}

std::vector<std::string> patternVariants(const Finding& pattern);

std::string onDigit(const Finding& pattern) {
    return std::string(techniqueName(pattern.level)) + " auf der " + std::to_string(pattern.digit) + ": ";
}

std::vector<std::string> chainVariants(const Finding& pattern) {
    // onDigit ends in a colon and a space; these two characters are cut so that the sentence can
    // go on with "von". The ends are taken from the first and last cell, so the cells must be in
    // chain order.
    const std::string head = onDigit(pattern).substr(0, onDigit(pattern).size() - 2);
    const std::string from = cellName(pattern.cells.front()), to = cellName(pattern.cells.back());
    return {head + " von " + from + " nach " + to + " (" + std::to_string(pattern.cells.size()) + " Felder).",
            head + " von " + from + " nach " + to + ".",
            std::string(techniqueName(pattern.level)) + ": " + from + " bis " + to + "."};
}

// A removing step's first stage: the technique, its digit and where it lies, after `lead` ("Erst: ").
std::string patternText(const Finding& pattern, const std::string& lead) {
    // The lead goes into each variant before fitting measures them, because it takes up room on
    // the line as well. Digit 0 means that the pattern has no single digit to name.
    std::vector<std::string> variants = patternVariants(pattern);
    // The board shows where it lies when no fuller form fits.
    variants.push_back(std::string(techniqueName(pattern.level)) +
                       (pattern.digit != 0 ? " auf der " + std::to_string(pattern.digit) : "") +
                       ", wie markiert.");
    for (std::string& variant : variants)
        variant.insert(0, lead);
    return fitting(variants);
}

// The ways to say it, from the fullest.
std::vector<std::string> patternVariants(const Finding& pattern) {
    // Each case relies on the order of cells and units that patternSentence also reads: a wing's
    // hinge first, a fish's base lines before its crossing lines, the strong link of an empty
    // rectangle last. A level without a case of its own is worded as a chain from its first to its
    // last cell.
    const std::vector<int>& cells = pattern.cells;
    const std::vector<int>& units = pattern.units;
    const std::string name = techniqueName(pattern.level);
    const std::string digit = std::to_string(pattern.digit);
    switch (pattern.level) {
        case kBoxLineReduction:
            return {name + " der " + digit + ": " + placedUnitName(units[0], cells[0]) + ", " +
                        placedUnitName(units[1], cells[0]) + ".",
                    name + " der " + digit + ": " + unitName(units[0], cells[0]) + ", " +
                        unitName(units[1], cells[0]) + ".",
                    name + " " + digit + ": " + unitName(units[0], cells[0]) + ", " +
                        unitName(units[1], cells[0]) + "."};
        case kNakedPair:
        case kHiddenPair:
        case kNakedTriple:
        case kHiddenTriple: {
            const std::string head = name + " " + slashed(pattern.digits) + " in ";
            std::string commas;
            for (const int cell : cells)
                commas += (commas.empty() ? "" : ", ") + cellName(cell);
            return {head + placedUnitName(units[0], cells[0]) + ": " + cellList(cells) + ".",
                    head + unitName(units[0], cells[0]) + ": " + cellList(cells) + ".",
                    head + unitName(units[0], cells[0]) + ": " + commas + ".",
                    name + " " + slashed(pattern.digits) + ": " + commas + "."};
        }
        case kXWing:
        case kSwordfish: {
            const auto half = static_cast<std::ptrdiff_t>(units.size() / 2);
            const std::vector<int> lines(units.begin(), units.begin() + half),
                crosses(units.begin() + half, units.end());
            return {onDigit(pattern) + linesName(lines) + ", " + linesName(crosses) + ".",
                    onDigit(pattern) + linesName(lines, true) + ", " + linesName(crosses, true) + ".",
                    name + " der " + digit + ": " + linesName(lines, true) + ", " + linesName(crosses, true) +
                        "."};
        }
        case kSkyscraper:
        case kTwoStringKite: {
            // The two lines that hold the digit twice, and the ends that do not share the third line.
            const std::string lines = pattern.level == kSkyscraper ? linesName({units[0], units[1]})
                                                                   : unitName(units[0], cells[0]) + ", " +
                                                                         unitName(units[1], cells[0]);
            const std::string briefLines =
                pattern.level == kSkyscraper
                    ? linesName({units[0], units[1]}, true)
                    : unitName(units[0], cells[0]) + "/" + unitName(units[1], cells[0]);
            const std::string ends = cellName(cells[0]) + " und " + cellName(cells[1]);
            const std::string endsBrief = cellName(cells[0]) + "/" + cellName(cells[1]);
            const std::string endsName = pattern.level == kSkyscraper ? "Spitzen " : "Enden ";
            // The forms give way in steps: first the "und" between the ends goes, then the long
            // form of the lines, then "auf der", and at last the ends themselves.
            return {onDigit(pattern) + lines + ", " + endsName + ends + ".",
                    onDigit(pattern) + lines + ", " + endsName + endsBrief + ".",
                    onDigit(pattern) + briefLines + ", " + endsName + endsBrief + ".",
                    name + " der " + digit + ": " + briefLines + ", " + endsName + endsBrief + ".",
                    onDigit(pattern) + briefLines + "."};
        }
        case kXYWing:
        case kXYZWing:
            return {name + ": Angel " + cellName(cells[0]) + ", Flügel " + cellName(cells[1]) + " und " +
                        cellName(cells[2]) + ".",
                    name + ": Angel " + cellName(cells[0]) + ", Flügel " + cellName(cells[1]) + "/" +
                        cellName(cells[2]) + "."};
        case kWWing: {
            const std::string bridge =
                slashed(static_cast<DigitMask>(pattern.digits & ~DigitSet::bit(pattern.digit)));
            return {name + ": " + cellName(cells[0]) + " und " + cellName(cells[1]) + " (" +
                        slashed(pattern.digits) + "), Brücke " + bridge + " in " + cellName(cells[2]) +
                        " und " + cellName(cells[3]) + ".",
                    name + ": " + cellName(cells[0]) + "/" + cellName(cells[1]) + " (" +
                        slashed(pattern.digits) + "), Brücke " + bridge + " in " + cellName(cells[2]) + "/" +
                        cellName(cells[3]) + "."};
        }
        case kSimpleColouring:
            return {onDigit(pattern) + cellList(cells) + ".", onDigit(pattern) + cellList(cells, 2) + ".",
                    onDigit(pattern) + cellList(cells, 1) + ".",
                    name + " der " + digit + ": " + cellList(cells, 1) + "."};
        case kFinnedXWing:
        case kFinnedSwordfish: {
            const auto half = static_cast<std::ptrdiff_t>(units.size() / 2);
            const std::vector<int> lines(units.begin(), units.begin() + half),
                crosses(units.begin() + half, units.end());
            return {onDigit(pattern) + linesName(lines) + ", " + linesName(crosses) + ".",
                    onDigit(pattern) + linesName(lines, true) + ", " + linesName(crosses, true) + ".",
                    onDigit(pattern) + linesName(lines, true) + "."};
        }
        case kEmptyRectangle: {
            const std::string pair =
                "Paar " + cellName(cells[cells.size() - 2]) + " und " + cellName(cells.back()) + ".";
            return {onDigit(pattern) + placedUnitName(units[0], cells[0]) + ", " + pair,
                    onDigit(pattern) + unitName(units[0], cells[0]) + ", " + pair};
        }
        case kUniqueRectangle: {
            const std::vector<int> corners(cells.begin(), cells.begin() + 4);
            const DigitMask pair = pattern.digits;
            return {name + " " + slashed(pair) + ": " + cellList(corners) + ".",
                    name + ": " + cellList(corners) + ".", name + ": " + cellList(corners, 2) + "."};
        }
        case kMedusa: {
            // A cell can occur more than once in the list, and cellList would then name it twice
            // or count it twice among the "weiteren". The first occurrence is kept.
            std::vector<int> distinct;
            for (const int cell : cells)
                if (std::find(distinct.begin(), distinct.end(), cell) == distinct.end())
                    distinct.push_back(cell);
            return {name + ": " + cellList(distinct) + ".", name + ": " + cellList(distinct, 2) + ".",
                    name + ": " + cellList(distinct, 1) + "."};
        }
        case kAlsXZ:
            return {name + " über die " + digit + ": " + unitName(units[0], cells[0]) + " und " +
                        unitName(units[1], cells.back()) + ".",
                    name + " über die " + digit + "."};
        case kForcingChain:
            return forcingChainTexts(pattern);
        default:  // the chains
            return chainVariants(pattern);
    }
}

// The stage after the pattern: what it takes away, as far as the argument names it. The marking gets
// each cell's own digits where they differ.
std::string removalText(const Finding& pattern, std::vector<Removal> named, HintMarking& marking) {
    // Fills marking and returns the text that describes it. marking must come in without cells or
    // digits, because the text is then built from what it holds. Sorting first puts the named
    // cells in reading order, and cellDigits runs parallel to cells.
    std::sort(named.begin(), named.end(), [](const Removal& a, const Removal& b) { return a.cell < b.cell; });
    bool same = true;
    for (const Removal& removal : named) {
        marking.cells.push_back(removal.cell);
        marking.cellDigits.push_back(removal.digits);
        marking.digits |= removal.digits;
        same &= removal.digits == named.front().digits;
    }
    const std::vector<int>& cells = marking.cells;
    const DigitMask digits = marking.digits;
    std::vector<std::string> variants;
    const bool hidden = pattern.level == kHiddenPair || pattern.level == kHiddenTriple;
    // When the cells lose the same digits, marking.digits says it for each of them and the list by
    // cell is dropped. It is dropped for a hidden subset too, whose text names the digits that
    // stay instead of those that go.
    if (hidden || same) marking.cellDigits.clear();
    // Naming three cells, then two, then one makes the variants shorter. A1 and B2 both losing 7
    // give "Damit fällt die 7 in A1 und B2 weg." Cells that lose different digits match none of
    // the branches and get their variants below.
    for (const std::size_t count : {3, 2, 1}) {
        const std::string where = cellList(cells, count);
        if (hidden)
            variants.push_back("Damit bleiben in " + where + " nur " + slashed(pattern.digits) + ".");
        else if (std::has_single_bit(digits))
            variants.push_back("Damit fällt die " + std::to_string(std::countr_zero(digits)) + " in " +
                               where + " weg.");
        else if (same)
            variants.push_back("Damit fallen " + slashed(digits) + " in " + where + " weg.");
    }
    if (!hidden && !same) {
        // Digit by digit: "die 7 in A1 und die 9 in A2".
        for (const std::size_t count : {2, 1}) {
            std::vector<std::string> parts;
            for (int digit = 1; digit <= 9; ++digit) {
                std::vector<int> losing;
                for (const Removal& removal : named)
                    if (removal.digits >> digit & 1u) losing.push_back(removal.cell);
                if (!losing.empty())
                    parts.push_back("die " + std::to_string(digit) + " in " + cellList(losing, count));
            }
            variants.push_back("Damit fallen " + listed(parts) + " weg.");
        }
        variants.push_back("Damit fallen " + slashed(digits) + " weg, wie markiert.");
    }
    return fitting(variants);
}

// The unit that holds the most of the pattern's cells, the first in unit order among equals.
int mainUnit(const Finding& pattern) {
    // The strict comparison keeps the first unit among equals, and boxes have the lowest numbers:
    // two neighbours in one box and one row tie, and the box wins. Starting at -1 makes unit 0 the
    // answer even when nothing is counted.
    int best = 0, bestCount = -1;
    for (int unit = 0; unit < kUnits; ++unit) {
        int count = 0;
        for (const int cell : pattern.cells)
            count +=
                std::find(kUnitCells[unit].begin(), kUnitCells[unit].end(), cell) != kUnitCells[unit].end();
        if (count > bestCount) best = unit, bestCount = count;
    }
    return best;
}

// The stage before the pattern: where it lies, with its digit where it has one.
HintStep lookStep(const Finding& pattern) {
    // The four levels excluded here work with more than one digit, so naming pattern.digit alone
    // would point the player at half of the pattern. They name just the unit, as do patterns whose
    // digit is 0.
    const int unit = mainUnit(pattern);
    const std::string what = pattern.digit != 0 && pattern.level != kXYChain && pattern.level != kXYWing &&
                                     pattern.level != kXYZWing && pattern.level != kWWing
                                 ? "die " + std::to_string(pattern.digit) + " in "
                                 : "";
    return {kPrefix + "Schau auf " + what + unitSaid(unit, pattern.cells[0]) + ".",
            kPrefix + fitting({"Schau auf " + what + placedUnitName(unit, pattern.cells[0]) + ".",
                               "Schau auf " + what + unitName(unit, pattern.cells[0]) + "."}),
            {MarkingKind::unit, unitCells(unit, pattern.cells[0]), 0}};
}

// The last stage of a removing hint: the cell, its digit and why it is a single now.
std::string singleText(const LogicalHint& hint) {
    const std::string cell = cellName(hint.cell), digit = std::to_string(hint.digit);
    // kCellUnit marks a cell with one candidate left; another unit marks a digit with one place
    // left in it, so the reason is worded the other way round.
    if (hint.unit == kCellUnit)
        return cell + " = " + digit + ": in " + cell + " bleibt nur die " + digit + ".";
    return fitting({cell + " = " + digit + ": in " + placedUnitName(hint.unit, hint.cell) +
                        " bleibt für die " + digit + " nur " + cell + ".",
                    cell + " = " + digit + ": in " + unitName(hint.unit, hint.cell) + " bleibt für die " +
                        digit + " nur " + cell + "."});
}

std::string singleSentence(const LogicalHint& hint) {
    const std::string cell = cellName(hint.cell), digit = std::to_string(hint.digit);
    if (hint.unit == kCellUnit)
        return cell + " = " + digit + ", in " + cell + " bleibt nur die " + digit + ".";
    return cell + " = " + digit + ", in " + unitSaid(hint.unit, hint.cell) + " bleibt für die " + digit +
           " nur " + cell + ".";
}

HintMarking patternMarking(const Finding& pattern) {
    HintMarking marking{MarkingKind::pattern, pattern.cells, pattern.digits};
    marking.parts = pattern.parts;
    marking.links = pattern.links;
    return marking;
}

HintStep stage(const std::string& text, const std::string& brief, HintMarking marking) {
    return {kPrefix + text, kPrefix + brief, std::move(marking)};
}

HintMarking removalMarking(const std::vector<Removal>& removals) {
    HintMarking marking{MarkingKind::removal, {}, 0};
    bool same = true;
    for (const Removal& removal : removals) {
        marking.cells.push_back(removal.cell);
        marking.cellDigits.push_back(removal.digits);
        marking.digits |= removal.digits;
        same &= removal.digits == removals.front().digits;
    }
    if (same) marking.cellDigits.clear();
    return marking;
}

// Removals as (digit, cell) pairs, digit by digit and in reading order, cut into runs of at most
// `size` pairs: a long list goes on in the next stage.
std::vector<std::vector<Removal>> chunks(const std::vector<Removal>& removals, std::size_t size) {
    // size must be above zero, or the loop over the runs would not advance. With size 2, A1 losing
    // 3 and 7 and B2 losing 7 make the pairs 3 in A1, 7 in A1 and 7 in B2; the first run is A1
    // with both digits, the second B2 with 7. An empty list gives no runs.
    std::vector<std::pair<int, int>> pairs;
    for (int digit = 1; digit <= 9; ++digit)
        for (int cell = 0; cell < kCells; ++cell)
            for (const Removal& removal : removals)
                if (removal.cell == cell && (removal.digits >> digit & 1u)) pairs.emplace_back(digit, cell);
    std::vector<std::vector<Removal>> runs;
    for (std::size_t i = 0; i < pairs.size(); i += size) {
        std::vector<Removal> run;
        for (std::size_t k = i; k < std::min(pairs.size(), i + size); ++k) {
            const int digit = pairs[k].first, cell = pairs[k].second;
            const auto at = std::find_if(run.begin(), run.end(),
                                         [cell](const Removal& removal) { return removal.cell == cell; });
            if (at != run.end())
                at->digits |= DigitSet::bit(digit);
            else
                run.push_back({cell, DigitSet::bit(digit)});
        }
        std::sort(run.begin(), run.end(), [](const Removal& a, const Removal& b) { return a.cell < b.cell; });
        runs.push_back(std::move(run));
    }
    return runs;
}

std::size_t pairCount(const std::vector<Removal>& removals) {
    // Counts pairs as chunks lays them out, so that cutOf can tell beforehand how many runs there
    // will be: a cell that loses 3 and 7 counts twice.
    std::size_t count = 0;
    for (const Removal& removal : removals)
        count += static_cast<std::size_t>(digitCount(removal.digits));
    return count;
}

// How many digits the removals take: one digit falls away, several fall away.
int digitsIn(const std::vector<Removal>& removals) {
    DigitMask digits = 0;
    for (const Removal& removal : removals)
        digits |= removal.digits;
    return digitCount(digits);
}

// What the steps before or after the main one need gone, cell by cell.
std::vector<Removal> namedRemovals(const std::vector<ArgumentStep>& steps, std::size_t from, std::size_t to) {
    // The step at index to is not included, and an empty range gives an empty list and thus no
    // stage. Merging by cell keeps the counts right: a digit struck in the same cell by two steps
    // would otherwise count twice.
    std::vector<Removal> removals;
    for (std::size_t i = from; i < to; ++i)
        for (const Removal& removal : steps[i].named) {
            const auto at = std::find_if(removals.begin(), removals.end(),
                                         [&](const Removal& known) { return known.cell == removal.cell; });
            if (at != removals.end())
                at->digits |= removal.digits;
            else
                removals.push_back(removal);
        }
    return removals;
}

// How the stages of a removing hint are cut: at most `kMostStages` stages, the hint's technique named by
// the third. The easier removals the main pattern and the cell need come first, folded into one or two
// stages that name every removal; a stage names at most `size` removals where the stages allow it.
constexpr std::size_t kMostStages = 8;
constexpr std::size_t kFirstRunSize = 6;
struct Cut {
    std::size_t size = kFirstRunSize;
    bool look = true;
};
// Raises the run size from 6 until the stages fit. Thirteen pairs before the main step need three
// runs at 6, one more than allowed, but two at 7, so the size becomes 7. The loop ends because a
// large enough size brings each group down to one run at most, which makes six stages with the
// look stage, below the limit of 8.
Cut cutOf(std::size_t before, std::size_t main, std::size_t after, bool hidden) {
    const auto runs = [](std::size_t pairs, std::size_t size) { return (pairs + size - 1) / size; };
    for (Cut cut;; ++cut.size) {
        const std::size_t first = runs(before, cut.size);
        const std::size_t middle = hidden ? 1 : std::max<std::size_t>(1, runs(main, cut.size));
        // The two ones stand for the pattern stage and the final placement. The look stage is
        // added just when at most one run comes first, so that the pattern is third at the latest:
        // one run, look, pattern, or two runs, pattern.
        const std::size_t rest = first + 1 + middle + runs(after, cut.size) + 1;
        cut.look = first <= 1 && rest + 1 <= kMostStages;
        if (first <= 2 && rest + (cut.look ? 1 : 0) <= kMostStages) return cut;
    }
}

std::vector<HintStep> removingSteps(const LogicalHint& hint, const HintStep& target) {
    // mainStep must be a valid index. The steps before and after it are folded into removal
    // stages, and just the main one is shown as a pattern. The cut needs all three counts up
    // front, because one run size holds for the whole hint.
    const ArgumentStep& main = hint.steps[hint.mainStep];
    const std::vector<Removal> before = namedRemovals(hint.steps, 0, hint.mainStep);
    const std::vector<Removal> after = namedRemovals(hint.steps, hint.mainStep + 1, hint.steps.size());
    const bool hidden = main.pattern.level == kHiddenPair || main.pattern.level == kHiddenTriple;
    const Cut cut = cutOf(pairCount(before), pairCount(main.named), pairCount(after), hidden);
    // With a step of the main one's level before it, "leichteren" would be untrue, so the wording
    // changes to "anderen".
    bool sameLevelBefore = false;
    for (std::size_t i = 0; i < hint.mainStep; ++i)
        sameLevelBefore |= hint.steps[i].pattern.level == main.pattern.level;
    // The steps after the main one are always easier; those before it may be of its own level.
    const std::string easier = " mit leichteren Mustern ";

    std::vector<HintStep> steps;
    const auto folded = [&](const std::vector<Removal>& removals, const std::string& first,
                            const std::string& next, const std::string& others) {
        const std::vector<std::vector<Removal>> runs = chunks(removals, cut.size);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // The verb follows the number of digits, not of cells: "fällt die 7 in A1 und B2", but
            // "fallen die 3 in A1 und die 7 in B2". The brief form counts candidates, so there the
            // same 7 in two cells reads "fallen 2 Kandidaten".
            const bool one = digitsIn(runs[i]) == 1;
            const std::string lead = (i == 0 ? first : next) + (one ? " fällt" : " fallen") + others;
            const std::string text = lead + removalsSaid(runs[i]) + " weg.";
            const std::size_t pairs = pairCount(runs[i]);
            const std::string brief =
                (i == 0 ? first : next) + (pairs == 1 ? " fällt 1 Kandidat" : " fallen ") +
                (pairs == 1 ? "" : std::to_string(pairs) + " Kandidaten") + " weg, wie markiert.";
            steps.push_back(stage(text, fitting({text, brief}), removalMarking(runs[i])));
        }
    };
    folded(before, "Erst", "Weiter", sameLevelBefore ? " mit anderen Mustern " : easier);
    if (cut.look) {
        HintStep look = lookStep(main.pattern);
        steps.push_back(look);
    }
    steps.push_back(stage(patternSentence(main.pattern, main.foundOn), patternText(main.pattern, ""),
                          patternMarking(main.pattern)));
    if (hidden) {
        // A hidden subset gets one stage however much it removes, since it is told by the digits
        // that stay; cutOf counts it as one to match. removalText fills marking, so it has to run
        // before marking is handed to stage.
        HintMarking marking{MarkingKind::removal, {}, 0};
        const std::string brief = removalText(main.pattern, main.named, marking);
        std::vector<int> cells = main.pattern.cells;
        std::sort(cells.begin(), cells.end());
        steps.push_back(
            stage("Damit bleiben in " + cellsSaid(cells) + " nur " + digitsSaid(main.pattern.digits) + ".",
                  brief, marking));
    } else {
        // Later runs say "außerdem" to read on from the first. With several runs the full sentence
        // is preferred when it fits, which keeps that word on the status line; a single run uses
        // the brief text as it comes.
        const std::vector<std::vector<Removal>> runs = chunks(main.named, cut.size);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const bool one = digitsIn(runs[i]) == 1;
            const std::string text = std::string(one ? "Damit fällt " : "Damit fallen ") +
                                     (i == 0 ? "" : "außerdem ") + removalsSaid(runs[i]) + " weg.";
            HintMarking marking{MarkingKind::removal, {}, 0};
            const std::string brief = removalText(main.pattern, runs[i], marking);
            steps.push_back(stage(text, runs.size() == 1 ? brief : fitting({text, brief}), marking));
        }
    }
    folded(after, "Dann", "Weiter", easier);
    // The last stage takes the target's marking but not its text, and adds what the steps struck.
    // The entries are strung together unmerged, so a cell named in two steps appears twice in
    // struck.
    HintMarking last = target.marking;
    for (const ArgumentStep& step : hint.steps)
        last.struck.insert(last.struck.end(), step.named.begin(), step.named.end());
    steps.push_back(stage(singleSentence(hint), singleText(hint), std::move(last)));
    return steps;
}

std::vector<HintStep> stepsOf(const LogicalHint& hint, const LogicGrid& solution) {
    // Guessing is handled first because its cell and digits lie in guessCell and guessDigits,
    // which the code below does not read. The digit to place comes from the solution, which is
    // used in this branch alone.
    if (hint.level == kGuessing) {
        const int cell = hint.guessCell;
        const int digit = solution.digits[cell];
        const std::string name = cellName(cell);
        return {stage("Probiere in " + name + " eine von " + digitsSaid(hint.guessDigits, " oder ") + ".",
                      "Probiere in " + name + ": " + digitsSaid(hint.guessDigits, " oder ") + ".",
                      {MarkingKind::pattern, {cell}, hint.guessDigits}),
                stage(name + " = " + std::to_string(digit) + ".", name + " = " + std::to_string(digit) + ".",
                      {MarkingKind::target, {cell}, DigitSet::bit(digit)})};
    }
    const std::string placed = cellName(hint.cell) + " = " + std::to_string(hint.digit) + ".";
    const HintStep target =
        stage(placed, placed, {MarkingKind::target, {hint.cell}, DigitSet::bit(hint.digit)});
    // Levels up to kLastPlacingLevel place a digit straight away in three stages: where to look,
    // the technique, the digit. Above it, candidates have to go first.
    if (hint.level > kLastPlacingLevel) return removingSteps(hint, target);
    const std::vector<int> unit = unitCells(hint.unit, hint.cell);
    const std::string unitText = unitName(hint.unit, hint.cell);
    const std::string said = unitSaid(hint.unit, hint.cell);
    return {stage("Schau auf " + said + ".", "Schau auf " + unitText + ".", {MarkingKind::unit, unit, 0}),
            stage(std::string(techniqueName(hint.level)) + " in " + said + ".",
                  std::string(techniqueName(hint.level)) + " in " + unitText + ".",
                  {MarkingKind::pattern, unit, 0}),
            target};
}

// The candidates of the board as the player sees them: those of the work field where a cell shows
// candidate digits, as far as the placed digits allow them; the plain ones elsewhere.
LogicGrid playersBoard(const CellGrid& work) {
    LogicGrid board = readLogicGrid(work);
    for (int cell = 0; cell < kCells; ++cell) {
        if (board.digits[cell] != 0) continue;
        // A cell that shows no digits keeps its plain candidates. Otherwise the two sets are
        // intersected: with 2, 5 and 9 allowed and 3, 5 and 9 shown, 5 and 9 remain. If they share
        // nothing, the cell is left without candidates and so misses the solution's digit.
        const auto shown = static_cast<DigitMask>(candidateDigitBits(work.cell(columnOf(cell), rowOf(cell))));
        if (shown != 0) board.candidates[cell] &= shown;
    }
    return board;
}

// The first open cell whose candidates miss the solution's digit.
std::optional<int> missingCandidate(const LogicGrid& board, const LogicGrid& solution) {
    for (int cell = 0; cell < kCells; ++cell)
        if (board.digits[cell] == 0 && !(board.candidates[cell] >> solution.digits[cell] & 1u)) return cell;
    return {};
}

}  // namespace

std::vector<HintStep> hintSteps(const CellGrid& task, const CellGrid& work) {
    const LogicGrid board = playersBoard(work);
    std::optional<LogicGrid> solution;
    if (hasGivens(task)) {
        // The task is solved, not the work field, so that a wrong digit entered by the player
        // shows up in the comparison instead of spoiling the solution.
        solution = solveGrid(readLogicGrid(task));  // a task's givens have one solution
        if (std::optional<std::string> problem = taskProblem(board, solution, task, work))
            return {stage(*problem, *problem, {})};
    } else if (std::all_of(board.digits.begin(), board.digits.end(), [](int digit) { return digit == 0; })) {
        return {stage("Zuerst Neue Aufgabe wählen oder ein Rätsel eintippen.",
                      "Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen.", {})};
    }
    // Repeated digits get their own message before the work field is solved. solveGrid then runs
    // on the board just when the task gave no solution, as with a grid typed in by hand.
    if (hasRepeatedDigit(board))
        return {stage("Das Arbeitsfeld enthält Fehler.", "Das Arbeitsfeld enthält Fehler.", {})};
    if (!solution) solution = solveGrid(board);
    if (!solution) {
        const std::string broken = "Das Arbeitsfeld hat keine Lösung – eine Zahl ist falsch.";
        return {stage(broken, broken, {})};
    }
    // The techniques are sound on candidates that hold a solution: where the player struck too many,
    // a cell that misses its digit comes first. A typed grid may have other solutions that the
    // candidates still hold; the hint goes by one of those.
    const std::optional<LogicGrid> kept = solveCandidates(board);
    if (!kept) {
        // The dereference relies on the placed digits agreeing with the solution by now. If each
        // open cell still held its solution digit, that solution would fit the candidates and kept
        // would not be empty, so some cell must miss its digit.
        const int cell = *missingCandidate(board, *solution);
        const std::string missing = "In " + cellName(cell) + " fehlt ein nötiger Kandidat.";
        return {stage(missing, missing, {MarkingKind::pattern, {cell}, 0})};
    }
    // From here on the solution has to be one that the candidates allow; otherwise a guess could
    // place a digit that is not among those offered for its cell.
    solution = kept;
    const LogicalHint hint = findHint(board);
    if (hint.level == 0) return {stage("Alles gelöst.", "Alles gelöst.", {})};
    return stepsOf(hint, *solution);
}

std::string hintText(const CellGrid& task, const CellGrid& work, int stage) {
    // stage counts from 1 and must not be 0. A number past the end gives the last step, so 5 with
    // three steps gives the third. hintSteps returns at least one step on each path, so there is a
    // last one.
    const std::vector<HintStep> steps = hintSteps(task, work);
    return steps[std::min(static_cast<std::size_t>(stage), steps.size()) - 1].text;
}

HintStep HintStages::press(const CellGrid& task, const CellGrid& work) {
    // Presses on unchanged grids walk through the stored steps and then stay on the last. A
    // difference in either grid makes new steps and starts at the first. Steps and grids have to
    // be stored together, or the next comparison would not speak for the steps at hand.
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
