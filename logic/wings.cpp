// The short patterns past the fish: two conjugate pairs joined by a line or a box (Skyscraper,
// 2-String-Kite), and the wings of cells with two or three candidates (XY-, W- and XYZ-Wing).
#include <bit>

#include "logic/cell_set.h"
#include "logic/pattern_search.h"
#include "logic/techniques.h"

namespace logic {

namespace {

struct Link {
    int a, b, unit;
};

// The conjugate pairs of `digit` in the rows (kind 1) or columns (kind 2), in unit order.
int linesWithTwo(const LogicGrid& grid, int digit, int kind, std::array<Link, 9>& links) {
    int count = 0;
    const int firstUnit = kind == 1 ? kFirstRowUnit : kFirstColumnUnit;
    for (int line = 0; line < 9; ++line) {
        int cells[2] = {-1, -1}, found = 0;
        for (const int cell : kUnitCells[firstUnit + line])
            if (grid.candidates[cell] >> digit & 1u) {
                if (found < 2) cells[found] = cell;
                ++found;
            }
        if (found == 2) links[count++] = {cells[0], cells[1], firstUnit + line};
    }
    return count;
}

// Notes `digit` for removal from every cell that sees both `a` and `b`.
void removeSeenByBoth(const LogicGrid& grid, Finding& finding, int a, int b, int digit) {
    (kPeers[a] & kPeers[b] & cellsWith(grid, digit)).forEach([&](int cell) {
        finding.remove(grid, cell, DigitSet::bit(digit));
    });
}

// A chain of four cells on one digit: strong, weak, strong.
void chainOfFour(Finding& finding, const std::array<int, 4>& order, int digit) {
    for (int node = 0; node < 4; ++node)
        finding.part(order[node], PartRole::body, static_cast<std::uint8_t>(node + 1));
    for (int node = 0; node < 3; ++node)
        finding.link(order[node], order[node + 1], digit, node != 1);
}

// cells[0] is the pivot, the other two the wings.
void wingParts(Finding& finding) {
    finding.part(finding.cells[0], PartRole::pivot);
    finding.part(finding.cells[1], PartRole::wing);
    finding.part(finding.cells[2], PartRole::wing);
}

int lineOf(int cell, int kind) {
    return kind == 1 ? kFirstRowUnit + rowOf(cell) : kFirstColumnUnit + columnOf(cell);
}

}  // namespace

// Two rows each holding a digit in two cells, one cell of each in the same column (the base): one of
// the two other cells (the tops) holds the digit, so no cell that sees both does. The same with rows
// and columns swapped.
bool findSkyscrapers(const LogicGrid& grid, const FindingSink& sink, DigitMask digits) {
    bool found = false;
    Finding finding;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(digits >> digit & 1u)) continue;
        for (const int kind : {1, 2}) {
            std::array<Link, 9> links;
            const int count = linesWithTwo(grid, digit, kind, links);
            const int crossKind = 3 - kind;
            for (int i = 0; i < count; ++i)
                for (int j = i + 1; j < count; ++j)
                    for (int end = 0; end < 4; ++end) {
                        const int base1 = end & 1 ? links[i].b : links[i].a;
                        const int top1 = end & 1 ? links[i].a : links[i].b;
                        const int base2 = end & 2 ? links[j].b : links[j].a;
                        const int top2 = end & 2 ? links[j].a : links[j].b;
                        if (lineOf(base1, crossKind) != lineOf(base2, crossKind) ||
                            lineOf(top1, crossKind) == lineOf(top2, crossKind))
                            continue;
                        finding.clear(kSkyscraper, digit, DigitSet::bit(digit));
                        finding.cells = {top1, top2, base1, base2};
                        finding.units = {links[i].unit, links[j].unit, lineOf(base1, crossKind)};
                        chainOfFour(finding, {top1, base1, base2, top2}, digit);
                        removeSeenByBoth(grid, finding, top1, top2, digit);
                        if (offer(finding, sink, found)) return true;
                    }
        }
    }
    return found;
}

// A row and a column each holding a digit in two cells, one cell of each in the same box: one of the
// two far ends holds the digit, so no cell that sees both does.
bool findTwoStringKites(const LogicGrid& grid, const FindingSink& sink, DigitMask digits) {
    bool found = false;
    Finding finding;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(digits >> digit & 1u)) continue;
        std::array<Link, 9> rows, columns;
        const int rowCount = linesWithTwo(grid, digit, 1, rows);
        const int columnCount = linesWithTwo(grid, digit, 2, columns);
        for (int i = 0; i < rowCount; ++i)
            for (int j = 0; j < columnCount; ++j)
                for (int end = 0; end < 4; ++end) {
                    const int inRow = end & 1 ? rows[i].b : rows[i].a;
                    const int rowEnd = end & 1 ? rows[i].a : rows[i].b;
                    const int inColumn = end & 2 ? columns[j].b : columns[j].a;
                    const int columnEnd = end & 2 ? columns[j].a : columns[j].b;
                    if (inRow == inColumn || rowEnd == columnEnd || inRow == columnEnd ||
                        rowEnd == inColumn || boxOf(inRow) != boxOf(inColumn))
                        continue;
                    finding.clear(kTwoStringKite, digit, DigitSet::bit(digit));
                    finding.cells = {rowEnd, columnEnd, inRow, inColumn};
                    finding.units = {rows[i].unit, columns[j].unit, boxOf(inRow)};
                    chainOfFour(finding, {rowEnd, inRow, inColumn, columnEnd}, digit);
                    removeSeenByBoth(grid, finding, rowEnd, columnEnd, digit);
                    if (offer(finding, sink, found)) return true;
                }
    }
    return found;
}

// A pivot {x,y} that sees a wing {x,z} and a wing {y,z}: whichever digit the pivot holds, one wing
// holds z, so no cell that sees both wings does.
bool findXYWings(const LogicGrid& grid, const FindingSink& sink) {
    bool found = false;
    Finding finding;
    for (int pivot = 0; pivot < kCells; ++pivot) {
        const DigitMask pivotDigits = grid.candidates[pivot];
        if (digitCount(pivotDigits) != 2) continue;
        CellSet wings;
        kPeers[pivot].forEach([&](int cell) {
            const DigitMask digits = grid.candidates[cell];
            if (digitCount(digits) == 2 && digitCount(digits & pivotDigits) == 1) wings.add(cell);
        });
        bool stop = false;
        wings.forEach([&](int first) {
            wings.forEach([&](int second) {
                if (stop || second <= first) return;
                const DigitMask a = grid.candidates[first], b = grid.candidates[second];
                const auto shared = static_cast<DigitMask>(a & b & ~pivotDigits);
                if (digitCount(shared) != 1 || ((a | b) & pivotDigits) != pivotDigits) return;
                const int z = std::countr_zero(shared);
                finding.clear(kXYWing, z, shared);
                finding.cells = {pivot, first, second};
                wingParts(finding);
                removeSeenByBoth(grid, finding, first, second, z);
                stop = offer(finding, sink, found);
            });
        });
        if (stop) return true;
    }
    return found;
}

// Two cells {x,y} that do not see each other, joined by a conjugate pair of x whose ends see one cell
// each: one of the two cells holds y, so no cell that sees both does.
bool findWWings(const LogicGrid& grid, const FindingSink& sink) {
    bool found = false;
    Finding finding;
    for (int first = 0; first < kCells; ++first) {
        const DigitMask digits = grid.candidates[first];
        if (digitCount(digits) != 2) continue;
        for (int second = first + 1; second < kCells; ++second) {
            if (grid.candidates[second] != digits || sees(first, second)) continue;
            for (const int linkDigit : {std::countr_zero(digits), 15 - std::countl_zero(digits)}) {
                const int removed =
                    std::countr_zero(static_cast<DigitMask>(digits & ~DigitSet::bit(linkDigit)));
                for (int unit = 0; unit < kUnits; ++unit) {
                    int ends[2] = {-1, -1}, count = 0;
                    for (const int cell : kUnitCells[unit])
                        if (grid.candidates[cell] >> linkDigit & 1u) {
                            if (count < 2) ends[count] = cell;
                            ++count;
                        }
                    if (count != 2 || ends[0] == first || ends[0] == second || ends[1] == first ||
                        ends[1] == second)
                        continue;
                    for (int swap = 0; swap < 2; ++swap) {
                        const int nearFirst = ends[swap], nearSecond = ends[1 - swap];
                        if (!sees(nearFirst, first) || !sees(nearSecond, second)) continue;
                        finding.clear(kWWing, removed, DigitSet::bit(removed));
                        finding.cells = {first, second, nearFirst, nearSecond};
                        finding.units = {unit};
                        finding.digits |= DigitSet::bit(linkDigit);
                        // The wings' ends of the bridge: first, its near end, the far end, second.
                        const int order[4] = {first, nearFirst, nearSecond, second};
                        for (int node = 0; node < 4; ++node)
                            finding.part(order[node],
                                         node == 0 || node == 3 ? PartRole::wing : PartRole::body,
                                         static_cast<std::uint8_t>(node + 1));
                        finding.link(first, nearFirst, linkDigit, false);
                        finding.link(nearFirst, nearSecond, linkDigit, true);
                        finding.link(nearSecond, second, linkDigit, false);
                        removeSeenByBoth(grid, finding, first, second, removed);
                        if (offer(finding, sink, found)) return true;
                        break;
                    }
                }
            }
        }
    }
    return found;
}

// A pivot {x,y,z} that sees a wing {x,z} and a wing {y,z}: one of the three holds z, so no cell that
// sees all three does.
bool findXYZWings(const LogicGrid& grid, const FindingSink& sink) {
    bool found = false;
    Finding finding;
    for (int pivot = 0; pivot < kCells; ++pivot) {
        const DigitMask pivotDigits = grid.candidates[pivot];
        if (digitCount(pivotDigits) != 3) continue;
        CellSet wings;
        kPeers[pivot].forEach([&](int cell) {
            const DigitMask digits = grid.candidates[cell];
            if (digitCount(digits) == 2 && (digits & ~pivotDigits) == 0) wings.add(cell);
        });
        bool stop = false;
        wings.forEach([&](int first) {
            wings.forEach([&](int second) {
                if (stop || second <= first) return;
                const DigitMask a = grid.candidates[first], b = grid.candidates[second];
                if ((a | b) != pivotDigits || digitCount(static_cast<DigitMask>(a & b)) != 1) return;
                const int z = std::countr_zero(static_cast<DigitMask>(a & b));
                finding.clear(kXYZWing, z, DigitSet::bit(z));
                finding.cells = {pivot, first, second};
                wingParts(finding);
                (kPeers[pivot] & kPeers[first] & kPeers[second] & cellsWith(grid, z)).forEach([&](int cell) {
                    finding.remove(grid, cell, DigitSet::bit(z));
                });
                stop = offer(finding, sink, found);
            });
        });
        if (stop) return true;
    }
    return found;
}

}  // namespace logic

namespace logic {

// A box whose candidates of a digit lie in one of its rows and one of its columns (the cross), not in
// one line alone, and a conjugate pair in a column outside the box with one end in the cross's row:
// if that end holds the digit, the box holds it in the cross's column; if the other end does, its row
// has it. Either way the cell where the other end's row meets the cross's column does not. The same
// with rows and columns swapped.
bool findEmptyRectangles(const LogicGrid& grid, const FindingSink& sink, DigitMask digits) {
    bool found = false;
    Finding finding;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(digits >> digit & 1u)) continue;
        const Partners partners = conjugatePartners(grid, digit);
        for (int box = 0; box < 9; ++box) {
            unsigned places = 0;
            for (int k = 0; k < 9; ++k)
                places |= (grid.candidates[kUnitCells[box][k]] >> digit & 1u) << k;
            if (placeCount(static_cast<std::uint16_t>(places)) < 2) continue;
            for (int crossRow = 0; crossRow < 3; ++crossRow)
                for (int crossColumn = 0; crossColumn < 3; ++crossColumn) {
                    const unsigned rowMask = 0x7u << (3 * crossRow), columnMask = 0x49u << crossColumn;
                    if ((places & ~(rowMask | columnMask)) != 0 || (places & ~rowMask) == 0 ||
                        (places & ~columnMask) == 0)
                        continue;
                    const int corner = kUnitCells[box][3 * crossRow + crossColumn];
                    const int row = rowOf(corner), column = columnOf(corner);
                    // kind 2: a pair in a column, one end in the cross's row; kind 1: a pair in a row,
                    // one end in the cross's column.
                    for (const int kind : {2, 1})
                        for (int line = 0; line < 9; ++line) {
                            const int near = kind == 2 ? row * 9 + line : line * 9 + column;
                            if (boxOf(near) == box) continue;
                            const int far = partners[near][kind];
                            if (far < 0) continue;
                            const int target = kind == 2 ? rowOf(far) * 9 + column : row * 9 + columnOf(far);
                            if (boxOf(target) == box || !(grid.candidates[target] >> digit & 1u)) continue;
                            finding.clear(kEmptyRectangle, digit, DigitSet::bit(digit));
                            for (int k = 0; k < 9; ++k)
                                if (places >> k & 1u) {
                                    finding.cells.push_back(kUnitCells[box][k]);
                                    finding.part(finding.cells.back(), PartRole::body, 0, 1);
                                }
                            finding.cells.push_back(near);
                            finding.cells.push_back(far);
                            finding.link(near, far, digit, true);
                            finding.units = {box, kCellUnits[near][kind]};
                            finding.remove(grid, target, DigitSet::bit(digit));
                            if (offer(finding, sink, found)) return true;
                        }
                }
        }
    }
    return found;
}

}  // namespace logic
