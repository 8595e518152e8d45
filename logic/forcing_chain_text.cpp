/*
 * Turns a finding of findForcingChains into German hint text, once as a sentence to be spoken and
 * once as three texts of falling length. Both entry points first call waysOf, which sorts the
 * finding's parts back into one list of steps per assumption plus the target. The number of ways
 * then picks the wording: a single way is an assumption that ends in a clash, several ways are
 * branches that agree on the target. For several, placesTarget reads from the links whether they
 * place the digit or remove it. Nothing is checked against a grid, so the text relies on the order
 * in which findingOf wrote cells, parts, units and links.
 */
#include "logic/forcing_chain_text.h"

#include <bit>

#include "logic/hint_sentences.h"
#include "logic/techniques.h"

namespace logic {

namespace {

struct Step {
    int cell = 0;
    int digit = 0;
};

std::string placedText(const Step& step) {
    return cellName(step.cell) + " = " + std::to_string(step.digit);
}

// "ist C3 = 2, folgt A1 = 5, E5 = 4": one way from its assumption.
std::string wayText(const std::vector<Step>& way) {
    // front() needs a way with at least one step; findingOf ensures it by keeping the assumption
    // in each way.
    std::string text = "ist " + placedText(way.front());
    // The assumption alone already brings about the conclusion, so there is no step to list.
    if (way.size() == 1) return text + ", folgt es sofort";
    text += ", folgt ";
    for (std::size_t i = 1; i < way.size(); ++i)
        text += (i > 1 ? ", " : "") + placedText(way[i]);
    return text;
}

// The finding read back: its ways from their assumptions, and the cell where they meet or clash.
struct Ways {
    std::vector<std::vector<Step>> ways;
    int target = 0;
    int targetDigit = 0;
};

// Parts arrive in placement order, so appending them keeps each way in order with its assumption
// first.
Ways waysOf(const Finding& pattern) {
    Ways read;
    read.target = pattern.cells.back();
    for (const PatternPart& part : pattern.parts) {
        // The mask has bit d set for digit d, so a part with only the 5 holds 32 and countr_zero
        // gives 5. An empty mask stays 0: the target of a clash in a cell without candidates has
        // no digit.
        const int digit = part.digits != 0 ? std::countr_zero(part.digits) : 0;
        // Group 0 marks the target, not a step. Leaving here also keeps the index group - 1u below
        // from wrapping around.
        if (part.group == 0) {
            read.target = part.cell, read.targetDigit = digit;
            continue;
        }
        // Groups count from 1: the first part of group 2 grows the list to two ways and lands at
        // index 1.
        if (read.ways.size() < part.group) read.ways.resize(part.group);
        read.ways[part.group - 1u].push_back({part.cell, digit});
    }
    return read;
}

// "Ist C3 die 2, folgen A1 mit 5 und E5 mit 4": one way in words, without signs to spell.
std::string waySaid(const std::vector<Step>& way) {
    std::string text = "ist " + cellName(way.front().cell) + " die " + std::to_string(way.front().digit);
    std::vector<std::string> steps;
    for (std::size_t i = 1; i < way.size(); ++i)
        steps.push_back(cellName(way[i].cell) + " mit " + std::to_string(way[i].digit));
    if (steps.empty()) return text;
    return text + ", " + (steps.size() == 1 ? "folgt " : "folgen ") + listed(steps);
}

// A later match overwrites an earlier one, so the last way's closing link decides. findingOf gives
// the closing links of all ways the same strength: strong for a placement, weak for a removal.
bool placesTarget(const Finding& pattern, const Ways& read) {
    bool placed = false;
    for (const PatternLink& link : pattern.links)
        if (link.to == read.target && link.digit == read.targetDigit) placed = link.strong;
    return placed;
}

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::string forcingChainSentence(const Finding& pattern) {
    const Ways read = waysOf(pattern);
    const std::string name = techniqueName(pattern.level);
    const std::string targetName = cellName(read.target), digit = std::to_string(read.targetDigit);
    // One way means a clash, since starts from a cell or a unit need at least two branches.
    if (read.ways.size() == 1) {
        const Step& start = read.ways.front().front();
        // For a clash the last unit is where it showed, with kCellUnit standing for a cell left
        // without candidates. In that case the target digit is 0, and the wording below leaves it
        // out.
        const int unit = pattern.units.empty() ? kCellUnit : pattern.units.back();
        const std::string clash =
            unit == kCellUnit ? "bleibt für " + targetName + " keine Ziffer"
                              : "hat die " + digit + " in " + unitSaid(unit, read.target) + " keinen Platz";
        return name + ". " + capitalised(waySaid(read.ways.front())) + ", dann " + clash + ". Also ist " +
               cellName(start.cell) + " nicht die " + std::to_string(start.digit) + ".";
    }
    // Without units the start is a cell, and every way begins there, so the first step of the
    // first way names it. Otherwise the first unit is the one whose places for the digit were
    // tried.
    std::string text = name +
                       (pattern.units.empty() ? " aus " + cellName(read.ways.front().front().cell)
                                              : " über die " + std::to_string(pattern.digit) + " in " +
                                                    unitSaid(pattern.units.front(), read.target)) +
                       ".";
    for (const std::vector<Step>& way : read.ways)
        text += " " + capitalised(waySaid(way)) + ".";
    return text + (placesTarget(pattern, read)
                       ? " So oder so steht in " + targetName + " die " + digit + "."
                       : " So oder so fällt die " + digit + " in " + targetName + " weg.");
}

std::vector<std::string> forcingChainTexts(const Finding& pattern) {
    const Ways read = waysOf(pattern);
    const std::vector<std::vector<Step>>& ways = read.ways;
    const int target = read.target, targetDigit = read.targetDigit;
    const std::string name = techniqueName(pattern.level);
    const std::string targetName = cellName(target), digit = std::to_string(targetDigit);
    std::string all;
    for (const std::vector<Step>& way : ways)
        all += (all.empty() ? "" : "; ") + wayText(way);

    if (ways.size() == 1) {
        const Step& start = ways.front().front();
        const int unit = pattern.units.empty() ? kCellUnit : pattern.units.back();
        const std::string clash =
            unit == kCellUnit ? "bleibt für " + targetName + " keine Ziffer"
                              : "hat die " + digit + " in " + unitName(unit, target) + " keinen Platz";
        const std::string conclusion =
            " Also ist " + cellName(start.cell) + " nicht " + std::to_string(start.digit) + ".";
        // From full to short: the whole argument, then only the assumption and where it clashes,
        // then only the candidate that falls.
        return {name + ": " + all + "; dann " + clash + "." + conclusion,
                name + ": " + placedText(start) + " führt zum Widerspruch in " +
                    (unit == kCellUnit ? targetName : unitName(unit, target)) + ".",
                name + ": " + cellName(start.cell) + " ist nicht " + std::to_string(start.digit) + "."};
    }
    const std::string end = placesTarget(pattern, read)
                                ? "So oder so " + targetName + " = " + digit + "."
                                : "So oder so fällt die " + digit + " in " + targetName + " weg.";
    std::string start;
    if (!pattern.units.empty()) {
        start =
            "über die " + std::to_string(pattern.digit) + " in " + unitName(pattern.units.front(), target);
    } else {
        start = "aus " + cellName(ways.front().front().cell);
    }
    // The middle text drops the ways but keeps start and result; the shortest names just the
    // target cell, without saying whether its digit is placed or removed.
    return {name + " " + start + ": " + all + ". " + end, name + " " + start + ": " + end,
            name + " nach " + targetName + "."};
}

}  // namespace logic
