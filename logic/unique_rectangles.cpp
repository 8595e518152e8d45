// The Unique Rectangles (Eindeutiges Rechteck): four open cells in two rows, two columns and two boxes
// that could all hold only x and y would allow two solutions, x and y swapped. On a grid with one
// solution that cannot be, so one of them holds something else: type 1 when three of them hold only
// x and y, types 2 to 4 when two in one line (the floor) do and the other two (the roof) hold more.
#include <bit>

#include "logic/cell_set.h"
#include "logic/pattern_search.h"
#include "logic/techniques.h"

namespace logic {

namespace {

// The units both roof cells lie in: their line and, where they share it, their box.
std::array<int, 2> sharedUnits(int a, int b) {
    const int line = rowOf(a) == rowOf(b) ? kFirstRowUnit + rowOf(a) : kFirstColumnUnit + columnOf(a);
    return {line, boxOf(a) == boxOf(b) ? boxOf(a) : -1};
}

// Type 3: one roof cell holds an extra digit, so the roof acts as one cell of the extras `extras`.
// With `size` more cells of its unit it makes a naked subset whose digits no other cell holds.
bool findVirtualSubsets(const LogicGrid& grid, const FindingSink& sink, Finding& finding, int unit,
                        const std::array<int, 4>& rectangle, DigitMask extras, bool& found) {
    std::array<int, 9> others{};
    int count = 0;
    for (const int cell : kUnitCells[unit]) {
        const int held = digitCount(grid.candidates[cell]);
        if (held >= 1 && held <= 4 && cell != rectangle[2] && cell != rectangle[3]) others[count++] = cell;
    }
    for (unsigned chosen = 1; chosen < (1u << count); ++chosen) {
        const int size = placeCount(static_cast<std::uint16_t>(chosen));
        if (size > 3) continue;
        DigitMask subset = extras;
        for (int i = 0; i < count; ++i)
            if (chosen >> i & 1u) subset |= grid.candidates[others[i]];
        if (digitCount(subset) != size + 1) continue;
        const Finding kept = finding;
        for (int i = 0; i < count; ++i)
            if (chosen >> i & 1u) finding.cells.push_back(others[i]);
        finding.units.push_back(unit);
        for (const int cell : kUnitCells[unit]) {
            bool inSubset = cell == rectangle[2] || cell == rectangle[3];
            for (int i = 0; i < count; ++i)
                inSubset |= (chosen >> i & 1u) && others[i] == cell;
            if (!inSubset) finding.remove(grid, cell, subset);
        }
        finding.digits |= subset;
        if (offer(finding, sink, found)) return true;
        finding = kept;
    }
    return false;
}

}  // namespace

bool findUniqueRectangles(const LogicGrid& grid, const FindingSink& sink) {
    bool found = false;
    Finding finding;
    for (int top = 0; top < 9; ++top)
        for (int bottom = top + 1; bottom < 9; ++bottom)
            for (int left = 0; left < 9; ++left)
                for (int right = left + 1; right < 9; ++right) {
                    // Two boxes: the rows in one band or the columns in one band, not both.
                    if ((top / 3 == bottom / 3) == (left / 3 == right / 3)) continue;
                    const std::array<int, 4> corners = {top * 9 + left, top * 9 + right, bottom * 9 + left,
                                                        bottom * 9 + right};
                    DigitMask common = kAllDigits;
                    for (const int cell : corners)
                        common &= grid.candidates[cell];
                    if (digitCount(common) < 2) continue;
                    for (DigitMask x = common; x != 0; x &= static_cast<DigitMask>(x - 1))
                        for (DigitMask y = static_cast<DigitMask>(x & (x - 1)); y != 0;
                             y &= static_cast<DigitMask>(y - 1)) {
                            const auto pair =
                                static_cast<DigitMask>((x & -x) | (y & -y));  // the lowest bits of each
                            std::array<int, 4> order{};  // floor cells first, then the roof
                            int floors = 0, roofs = 0;
                            for (const int cell : corners)
                                if (grid.candidates[cell] == pair) order[floors++] = cell;
                            for (const int cell : corners)
                                if (grid.candidates[cell] != pair) order[3 - roofs++] = cell;
                            const auto begin = [&] {
                                finding.clear(kUniqueRectangle, 0, pair);
                                finding.cells.assign(order.begin(), order.end());
                                for (const int cell : order)
                                    finding.part(cell, PartRole::body, 0, 1);
                            };
                            if (floors == 3) {
                                begin();
                                finding.remove(grid, order[3], pair);
                                if (offer(finding, sink, found)) return true;
                                continue;
                            }
                            const int roofA = order[2], roofB = order[3];
                            if (floors != 2 ||
                                !(rowOf(roofA) == rowOf(roofB) || columnOf(roofA) == columnOf(roofB)))
                                continue;
                            const auto extraA = static_cast<DigitMask>(grid.candidates[roofA] & ~pair);
                            const auto extraB = static_cast<DigitMask>(grid.candidates[roofB] & ~pair);
                            const std::array<int, 2> units = sharedUnits(roofA, roofB);
                            // Type 2: both roof cells hold one and the same extra digit z.
                            if (extraA == extraB && digitCount(extraA) == 1) {
                                begin();
                                (kPeers[roofA] & kPeers[roofB]).forEach([&](int cell) {
                                    finding.remove(grid, cell, extraA);
                                });
                                finding.digits |= extraA;
                                finding.units = {units[0]};
                                if (offer(finding, sink, found)) return true;
                            }
                            for (const int unit : units) {
                                if (unit < 0) continue;
                                // Type 4: one of x and y stands in the unit only in the roof, so the roof
                                // cannot hold the other.
                                for (DigitMask only = pair; only != 0;
                                     only &= static_cast<DigitMask>(only - 1)) {
                                    const int digit = std::countr_zero(only);
                                    int places = 0;
                                    for (const int cell : kUnitCells[unit])
                                        places += grid.candidates[cell] >> digit & 1u;
                                    // The sink may have taken the digit from the roof meanwhile.
                                    if (places != 2 || !(grid.candidates[roofA] >> digit & 1u) ||
                                        !(grid.candidates[roofB] >> digit & 1u))
                                        continue;
                                    begin();
                                    finding.units = {unit};
                                    const auto other = static_cast<DigitMask>(pair & ~DigitSet::bit(digit));
                                    finding.remove(grid, roofA, other);
                                    finding.remove(grid, roofB, other);
                                    if (offer(finding, sink, found)) return true;
                                }
                                begin();
                                if (findVirtualSubsets(grid, sink, finding, unit, order,
                                                       static_cast<DigitMask>(extraA | extraB), found))
                                    return true;
                            }
                        }
                }
    return found;
}

}  // namespace logic
