/*
 * Turns a found pattern into one German sentence, and removals, cells, digits and units into
 * phrases that can stand inside one. patternSentence chooses the wording by level and passes fish,
 * rectangles, sets and chains to helpers, which read the finding's cells, units, parts and links
 * by position or role. Nothing is stored between calls: the finding and the candidates it was
 * found on go in, a string comes out. In a digit mask bit n stands for digit n, so loops over
 * digits run from 1 to 9.
 */
#include "logic/hint_sentences.h"

#include <algorithm>
#include <bit>

#include "logic/forcing_chain_text.h"
#include "logic/techniques.h"

namespace logic {

namespace {

std::string digitText(int digit) {
    return std::to_string(digit);
}

std::string onDigit(const Finding& pattern) {
    return std::string(techniqueName(pattern.level)) + " auf der " + digitText(pattern.digit);
}

// "Zeilen A und F", "Spalten 2, 5 und 8".
std::string linesSaid(const std::vector<int>& units) {
    // The list must not be empty and must hold lines of one kind, because the first unit decides
    // between the two plural words. The sixth row gives F, the fifth column gives 5.
    std::vector<std::string> names;
    for (const int unit : units)
        names.push_back(unit < kFirstColumnUnit
                            ? std::string(1, static_cast<char>('A' + unit - kFirstRowUnit))
                            : std::to_string(unit - kFirstColumnUnit + 1));
    return (units.front() < kFirstColumnUnit ? "Zeilen " : "Spalten ") + listed(names);
}

std::vector<int> cellsWith(const Finding& pattern, PartRole role, std::uint8_t group = 0) {
    // Group 0 stands for any group. Repeats are dropped, since a cell that occurs in several parts
    // would otherwise be named twice; the order stays that of the parts.
    std::vector<int> cells;
    for (const PatternPart& part : pattern.parts)
        if (part.role == role && (group == 0 || part.group == group) &&
            std::find(cells.begin(), cells.end(), part.cell) == cells.end())
            cells.push_back(part.cell);
    return cells;
}

std::vector<int> sorted(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

DigitMask removedDigits(const Finding& pattern) {
    DigitMask digits = 0;
    for (const Removal& removal : pattern.removals)
        digits |= removal.digits;
    return digits;
}

std::string fishSentence(const Finding& pattern) {
    // The first half of the units are the base lines, the second half the crossing lines: four
    // units split into two and two, six into three and three.
    const auto half = static_cast<std::ptrdiff_t>(pattern.units.size() / 2);
    const std::vector<int> lines(pattern.units.begin(), pattern.units.begin() + half),
        crosses(pattern.units.begin() + half, pattern.units.end());
    std::string text = onDigit(pattern) + ", " + linesSaid(lines) + ", " + linesSaid(crosses);
    const std::vector<int> fins = cellsWith(pattern, PartRole::fin);
    if (!fins.empty()) text += ", Flosse in " + cellsSaid(fins);
    return text + ".";
}

// The four kinds of rectangle, told by their structure: type 1 has no unit, type 3 more than four
// cells, type 2 an extra digit in the roof that all its candidates share, type 4 none.
std::string rectangleSentence(const Finding& pattern, const std::array<DigitMask, kCells>& foundOn) {
    // Positions carry the meaning: cells 0 and 1 are the floor, 2 and 3 the roof, and from 4 on
    // come the cells that form a subset with the roof. In type 1, cell 3 is the corner with more
    // candidates.
    const std::vector<int>& cells = pattern.cells;
    const DigitMask pair = foundOn[cells[0]];  // a floor cell holds the pair alone
    // With one unit, four cells and the pair 2 and 7, pattern digits 2, 5 and 7 give type 2, and
    // digits 2 and 7 give type 4. The cell count is tested before the digits.
    const int type = pattern.units.empty() ? 1 : cells.size() > 4 ? 3 : pattern.digits != pair ? 2 : 4;
    const std::string head = std::string(techniqueName(kUniqueRectangle)) + " Typ " + std::to_string(type) +
                             " aus " + digitsSaid(pair) + " in ";
    if (type == 1)
        return head + cellsSaid({cells[0], cells[1], cells[2]}) + ", dazu " + cellName(cells[3]) +
               " mit mehr Kandidaten.";
    const std::vector<int> floor{cells[0], cells[1]}, roof{cells[2], cells[3]};
    const auto extras = static_cast<DigitMask>((foundOn[roof[0]] | foundOn[roof[1]]) & ~pair);
    std::string text = head + cellsSaid(floor) + ", dazu " + cellsSaid(roof) + " mit " +
                       (digitCount(extras) == 1 ? "der Zusatzziffer " : "den Zusatzziffern ") +
                       digitsSaid(extras);
    if (type == 3) {
        const std::vector<int> others(cells.begin() + 4, cells.end());
        // The roof acts as one cell that holds the extra digits, so the subset's size is one more
        // than the number of other cells: one other cell makes a Paar, two a Tripel. The empty
        // entries keep index and size equal, and the cap keeps the index inside the table.
        DigitMask subset = extras;
        for (const int cell : others)
            subset |= foundOn[cell];
        static constexpr const char* kSubsets[] = {"", "", "Paar", "Tripel", "Quadrupel"};
        text += ", " + cellsSaid(roof) + " wirken mit " + cellsSaid(others) + " wie ein nacktes " +
                kSubsets[std::min<std::size_t>(others.size() + 1, 4)] + " aus " + digitsSaid(subset) +
                " in " + unitSaid(pattern.units[0], cells[2]);
    } else if (type == 4) {
        // Looks for a digit of the pair with exactly two places in the unit. Each pass takes the
        // lowest set bit and then clears it, so if both digits qualify the higher one is kept. If
        // neither does, the clause is left out.
        DigitMask only = 0;
        for (DigitMask digits = pair; digits != 0; digits &= static_cast<DigitMask>(digits - 1)) {
            const int digit = std::countr_zero(digits);
            int places = 0;
            for (const int cell : kUnitCells[pattern.units[0]])
                places += foundOn[cell] >> digit & 1u;
            if (places == 2) only = DigitSet::bit(digit);
        }
        if (only != 0)
            text += ", die " + digitsSaid(only) + " steht in " + unitSaid(pattern.units[0], cells[2]) +
                    " nur in " + cellsSaid(roof);
    }
    return text + ".";
}

// A grouped chain's nodes in order, each with its digit: a link between two cells is on the digit
// both nodes hold; a link inside one cell changes the digit there.
struct ChainNode {
    std::vector<int> cells;
    int digit = 0;
};
std::vector<ChainNode> chainNodes(const Finding& pattern) {
    std::vector<ChainNode> nodes;
    for (const PatternPart& part : pattern.parts) {
        // Node numbers count from 1, and 0 marks a part outside the chain. Parts may come in any
        // order, so the list grows to the highest number met, and parts with the same number
        // gather in one node as a group.
        if (part.node == 0) continue;
        if (nodes.size() < part.node) nodes.resize(part.node);
        nodes[part.node - 1u].cells.push_back(part.cell);
    }
    if (nodes.empty()) return nodes;
    nodes.front().digit = pattern.digit;
    for (std::size_t i = 0; i < pattern.links.size() && i + 1 < nodes.size(); ++i) {
        const PatternLink& link = pattern.links[i];
        // Link i joins node i to node i + 1. A link inside a cell sets nothing while another link
        // follows, because a following link between cells brings the new digit.
        if (link.from != link.to) {
            nodes[i].digit = nodes[i + 1].digit = link.digit;
        } else if (i + 1 == pattern.links.size()) {
            // No link follows to tell the end's digit, so it is what remains of the pattern's
            // digits: with 2 and 7, and the node before on 2, the end is on 7. If nothing remains,
            // the digit does not change.
            const auto other = static_cast<DigitMask>(pattern.digits & ~DigitSet::bit(nodes[i].digit));
            nodes[i + 1].digit = other != 0 ? std::countr_zero(other) : nodes[i].digit;
        }
    }
    return nodes;
}

std::string nodeSaid(const ChainNode& node) {
    return node.cells.size() == 1 ? cellName(node.cells[0]) : "der Gruppe " + cellsSaid(node.cells);
}

std::string chainSentence(const Finding& pattern) {
    const std::vector<ChainNode> nodes = chainNodes(pattern);
    if (pattern.level == kXChain || pattern.level == kGroupedXChain) {
        std::vector<std::string> path;
        for (const ChainNode& node : nodes)
            path.push_back(node.cells.size() == 1 ? cellName(node.cells[0])
                                                  : "Gruppe " + cellsSaid(node.cells));
        return onDigit(pattern) + " über " + listed(path) + ".";
    }
    const auto said = [](const ChainNode& node) {
        return "der " + digitText(node.digit) + " in " + nodeSaid(node);
    };
    std::vector<std::string> inner, changes;
    for (std::size_t i = 1; i + 1 < nodes.size(); ++i)
        inner.push_back("die " + digitText(nodes[i].digit) + " in " + nodeSaid(nodes[i]));
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        if (nodes[i].digit != nodes[i + 1].digit) changes.push_back(nodeSaid(nodes[i]));
    // The four characters of "der " are cut from the end's phrase so that it can follow "zur", as
    // in "von der 2 in A1 zur 7 in C5". This needs at least one node, so the finding's parts must
    // be numbered.
    std::string text = std::string(techniqueName(pattern.level)) + " von " + said(nodes.front()) + " zur " +
                       said(nodes.back()).substr(4);
    if (!inner.empty()) text += " über " + listed(inner);
    if (!changes.empty()) text += ", die Ziffer wechselt in " + listed(changes);
    return text + ".";
}

// Cells by their digits in a colour: "die 3 in A1 und B2, die 5 in C3".
std::string colourSaid(const Finding& pattern, PartRole colour) {
    std::vector<std::string> parts;
    for (int digit = 1; digit <= 9; ++digit) {
        std::vector<int> cells;
        for (const PatternPart& part : pattern.parts)
            if (part.role == colour && (part.digits >> digit & 1u)) cells.push_back(part.cell);
        if (!cells.empty()) parts.push_back("die " + digitText(digit) + " in " + cellsSaid(sorted(cells)));
    }
    return listed(parts);
}

std::string alsSentence(const Finding& pattern, const std::array<DigitMask, kCells>& foundOn) {
    std::string sets;
    // Set A is the body of group 1, set B the second group in its own role. Cells holding 2, 5 and
    // 5, 8 together read as "2, 5 und 8".
    for (const std::uint8_t group : {std::uint8_t{1}, std::uint8_t{2}}) {
        const std::vector<int> cells =
            cellsWith(pattern, group == 1 ? PartRole::body : PartRole::setB, group);
        DigitMask digits = 0;
        for (const int cell : cells)
            digits |= foundOn[cell];
        sets += std::string(group == 1 ? ", Satz A " : ", Satz B ") + cellsSaid(cells) + " mit " +
                digitsSaid(digits);
    }
    // z is read off what the finding removes, which can be several digits, hence the two verb
    // forms.
    const auto z = static_cast<DigitMask>(removedDigits(pattern));
    return std::string(techniqueName(kAlsXZ)) + sets + ", x ist die " + digitText(pattern.digit) + ", z " +
           (digitCount(z) == 1 ? "ist die " : "sind ") + digitsSaid(z) + ".";
}

}  // namespace

std::string listed(const std::vector<std::string>& parts, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The last joint is tested before the comma, so two parts get just that word between them.
        // One part stands alone, and an empty list gives an empty string.
        if (i > 0) text += i + 1 == parts.size() ? last : ", ";
        text += parts[i];
    }
    return text;
}

std::string cellsSaid(const std::vector<int>& cells) {
    std::vector<std::string> names;
    for (const int cell : cells)
        names.push_back(cellName(cell));
    return listed(names);
}

std::string digitsSaid(DigitMask digits, const char* last) {
    std::vector<std::string> names;
    for (int digit = 1; digit <= 9; ++digit)
        if (digits >> digit & 1u) names.push_back(digitText(digit));
    return listed(names, last);
}

std::string unitSaid(int unit, int cell) {
    static constexpr const char* kPlaces[9] = {"oben links",  "oben Mitte",  "oben rechts",
                                               "Mitte links", "Mitte",       "Mitte rechts",
                                               "unten links", "unten Mitte", "unten rechts"};
    if (unit < kFirstRowUnit) return unitName(unit, cell) + " " + kPlaces[unit];
    return unitName(unit, cell);
}

std::string removalsSaid(const std::vector<Removal>& removals) {
    // Turns the list around from cells to digits: A1 losing 3 and 7 and B2 losing 7 gives "die 3
    // in A1 und die 7 in A1 und B2".
    std::vector<std::string> parts;
    for (int digit = 1; digit <= 9; ++digit) {
        std::vector<int> cells;
        for (const Removal& removal : removals)
            if (removal.digits >> digit & 1u) cells.push_back(removal.cell);
        std::sort(cells.begin(), cells.end());
        if (!cells.empty()) parts.push_back("die " + digitText(digit) + " in " + cellsSaid(cells));
    }
    return listed(parts);
}

std::string patternSentence(const Finding& pattern, const std::array<DigitMask, kCells>& foundOn) {
    const std::vector<int>& cells = pattern.cells;
    const std::vector<int>& units = pattern.units;
    const std::string name = techniqueName(pattern.level);
    switch (pattern.level) {
        case kBoxLineReduction:
            // The order of the units matters: the digit's places in the first all lie in the
            // second, and swapping them would state the reverse.
            return onDigit(pattern) + ", in " + unitSaid(units[0], cells[0]) + " steht sie nur in " +
                   unitSaid(units[1], cells[0]) + ".";
        case kNakedPair:
        case kHiddenPair:
        case kNakedTriple:
        case kHiddenTriple:
            return name + " " + digitsSaid(pattern.digits) + " in " + unitSaid(units[0], cells[0]) +
                   ", Felder " + cellsSaid(cells) + ".";
        case kXWing:
        case kSwordfish:
        case kFinnedXWing:
        case kFinnedSwordfish:
            return fishSentence(pattern);
        case kSkyscraper:
            return onDigit(pattern) + ", " + linesSaid({units[0], units[1]}) + ", Spitzen " +
                   cellsSaid({cells[0], cells[1]}) + ".";
        case kTwoStringKite:
            return onDigit(pattern) + ", " + unitName(units[0], cells[0]) + " und " +
                   unitName(units[1], cells[0]) + ", Enden " + cellsSaid({cells[0], cells[1]}) +
                   ", verbunden in " + unitSaid(units[2], cells[2]) + ".";
        case kEmptyRectangle: {
            // The last two cells are the ends of the strong link; those before them lie in the
            // box.
            const std::vector<int> box(cells.begin(), cells.end() - 2);
            return onDigit(pattern) + " in " + unitSaid(units[0], cells[0]) + " mit " + cellsSaid(box) +
                   ", starke Verbindung " + cellName(cells[cells.size() - 2]) + " und " +
                   cellName(cells.back()) + " in " + unitName(units[1], cells.back()) + ".";
        }
        case kXYWing:
        case kXYZWing:
            // The digits come from foundOn, because the finding's own mask does not tell which of
            // the three cells holds which.
            return name + ", Angel " + cellName(cells[0]) + " mit " + digitsSaid(foundOn[cells[0]]) +
                   ", Flügel " + cellName(cells[1]) + " mit " + digitsSaid(foundOn[cells[1]]) + " und " +
                   cellName(cells[2]) + " mit " + digitsSaid(foundOn[cells[2]]) + ".";
        case kWWing: {
            // Taking pattern.digit off the pair leaves the bridge's digit: 2 and 7 with digit 7
            // give 2.
            const auto bridge = static_cast<DigitMask>(pattern.digits & ~DigitSet::bit(pattern.digit));
            return name + ", " + cellsSaid({cells[0], cells[1]}) + " mit " + digitsSaid(pattern.digits) +
                   ", Brücke der " + digitsSaid(bridge) + " in " + cellsSaid({cells[2], cells[3]}) + ".";
        }
        case kUniqueRectangle:
            return rectangleSentence(pattern, foundOn);
        case kSimpleColouring:
            return onDigit(pattern) + ", eine Farbe in " +
                   cellsSaid(sorted(cellsWith(pattern, PartRole::colourA))) + ", die andere in " +
                   cellsSaid(sorted(cellsWith(pattern, PartRole::colourB))) + ".";
        case kMedusa:
            return name + ", die eine Farbe hat " + colourSaid(pattern, PartRole::colourA) + ", die andere " +
                   colourSaid(pattern, PartRole::colourB) + ".";
        case kAlsXZ:
            return alsSentence(pattern, foundOn);
        case kForcingChain:
            return forcingChainSentence(pattern);
        case kXYChain: {
            // Each cell holds two digits; the chain's ends hold the digit it removes.
            return name + " auf der " + digitText(pattern.digit) + " über " + cellsSaid(cells) + ".";
        }
        default:
            return chainSentence(pattern);
    }
}

}  // namespace logic
