#include "logic/forcing_chain_text.h"

#include <bit>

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
    std::string text = "ist " + placedText(way.front());
    if (way.size() == 1) return text + ", folgt es sofort";
    text += ", folgt ";
    for (std::size_t i = 1; i < way.size(); ++i)
        text += (i > 1 ? ", " : "") + placedText(way[i]);
    return text;
}

}  // namespace

std::vector<std::string> forcingChainTexts(const Finding& pattern) {
    std::vector<std::vector<Step>> ways;
    int target = pattern.cells.back(), targetDigit = 0;
    for (const PatternPart& part : pattern.parts) {
        const int digit = part.digits != 0 ? std::countr_zero(part.digits) : 0;
        if (part.group == 0) {
            target = part.cell, targetDigit = digit;
            continue;
        }
        if (ways.size() < part.group) ways.resize(part.group);
        ways[part.group - 1u].push_back({part.cell, digit});
    }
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
        return {name + ": " + all + "; dann " + clash + "." + conclusion,
                name + ": " + placedText(start) + " führt zum Widerspruch in " +
                    (unit == kCellUnit ? targetName : unitName(unit, target)) + ".",
                name + ": " + cellName(start.cell) + " ist nicht " + std::to_string(start.digit) + "."};
    }
    bool placed = false;
    for (const PatternLink& link : pattern.links)
        if (link.to == target && link.digit == targetDigit) placed = link.strong;
    const std::string end = placed ? "So oder so " + targetName + " = " + digit + "."
                                   : "So oder so fällt die " + digit + " in " + targetName + " weg.";
    std::string start;
    if (!pattern.units.empty()) {
        start =
            "über die " + std::to_string(pattern.digit) + " in " + unitName(pattern.units.front(), target);
    } else {
        start = "aus " + cellName(ways.front().front().cell);
    }
    return {name + " " + start + ": " + all + ". " + end, name + " " + start + ": " + end,
            name + " nach " + targetName + "."};
}

}  // namespace logic
