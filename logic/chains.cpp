// The techniques that follow links from cell to cell: simple colouring of one digit's conjugate
// pairs, X-Ketten on one digit and XY-Ketten over cells of two candidates. Each link is a fact about
// every solution ("if this cell does not hold d, that one does"), so what a search over links found
// on the grid stays true after the sink removed candidates from it.
#include <algorithm>
#include <bit>
#include <vector>

#include "logic/cell_set.h"
#include "logic/pattern_search.h"
#include "logic/techniques.h"

namespace logic {

namespace {

void removeFrom(const LogicGrid& grid, Finding& finding, const CellSet& cells, int digit) {
    cells.forEach([&](int cell) { finding.remove(grid, cell, DigitSet::bit(digit)); });
}

}  // namespace

// The cells of a digit joined by conjugate pairs take two colours, alternating: one colour holds the
// digit, the other does not. Two cells of one colour that see each other show that colour false
// (contradiction); a cell that sees both colours cannot hold the digit (exclusion).
bool findSimpleColourings(const LogicGrid& grid, const FindingSink& sink, DigitMask digits) {
    bool found = false;
    Finding finding;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(digits >> digit & 1u)) continue;
        const CellSet holding = cellsWith(grid, digit);
        const Partners partners = conjugatePartners(grid, digit);
        CellSet coloured;
        for (int start = 0; start < kCells; ++start) {
            if (coloured.contains(start) || partners[start] == std::array<std::int8_t, 3>{-1, -1, -1})
                continue;
            std::vector<int> order{start};
            std::vector<PatternLink> links;
            std::array<std::int8_t, kCells> colour{};
            colour[start] = 1;
            CellSet colours[2];
            colours[0].add(start);
            bool consistent = true;
            for (std::size_t next = 0; next < order.size(); ++next) {
                const int cell = order[next];
                for (const int partner : partners[cell]) {
                    if (partner < 0) continue;
                    if (colour[partner] == 0) {
                        colour[partner] = static_cast<std::int8_t>(-colour[cell]);
                        links.push_back({cell, partner, digit, true});
                        colours[colour[partner] > 0 ? 0 : 1].add(partner);
                        order.push_back(partner);
                    } else if (colour[partner] == colour[cell]) {
                        consistent = false;
                    }
                }
            }
            const CellSet component = colours[0] | colours[1];
            coloured |= component;
            if (!consistent || order.size() < 3) continue;
            finding.clear(kSimpleColouring, digit, DigitSet::bit(digit));
            finding.cells = order;
            for (const int cell : order)
                finding.part(cell, colour[cell] > 0 ? PartRole::colourA : PartRole::colourB);
            finding.links = links;
            for (const CellSet& own : colours) {
                bool clash = false;
                own.forEach([&](int cell) { clash |= !(kPeers[cell] & own).empty(); });
                if (clash) removeFrom(grid, finding, own, digit);
            }
            if (finding.removals.empty()) {
                CellSet seesFirst, seesSecond;
                colours[0].forEach([&](int cell) { seesFirst |= kPeers[cell]; });
                colours[1].forEach([&](int cell) { seesSecond |= kPeers[cell]; });
                removeFrom(grid, finding, (seesFirst & seesSecond & holding).without(component), digit);
            }
            if (offer(finding, sink, found)) return true;
        }
    }
    return found;
}

// From a cell that does not hold the digit, a conjugate pair leads to one that does, and from there
// every cell it sees does not: searched layer by layer, shortest chains first, up to kMaxChainCells.
// The start or the chain's end holds the digit, so no cell that sees both does.
bool findXChains(const LogicGrid& grid, const FindingSink& sink, DigitMask digits) {
    bool found = false;
    Finding finding;
    std::array<CellSet, kMaxChainCells> layers;  // even: cells without the digit, odd: with it
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(digits >> digit & 1u)) continue;
        const CellSet holding = cellsWith(grid, digit);
        const Partners partners = conjugatePartners(grid, digit);
        for (int start = 0; start < kCells; ++start) {
            if (!holding.contains(start)) continue;
            layers[0] = CellSet::of(start);
            CellSet seenFalse = layers[0], seenTrue;
            for (int layer = 1; layer < kMaxChainCells; ++layer) {
                CellSet next;
                if (layer % 2 == 1) {
                    layers[layer - 1].forEach([&](int cell) {
                        for (const int partner : partners[cell])
                            if (partner >= 0) next.add(partner);
                    });
                    next = next.without(seenTrue);
                    seenTrue |= next;
                } else {
                    layers[layer - 1].forEach([&](int cell) { next |= kPeers[cell]; });
                    next = (next & holding).without(seenFalse);
                    seenFalse |= next;
                }
                if (next.empty()) break;
                layers[layer] = next;
                if (layer % 2 == 0 || layer < 3) continue;
                bool stop = false;
                next.forEach([&](int end) {
                    if (stop || end == start) return;
                    const CellSet seen = kPeers[start] & kPeers[end] & holding;
                    if (seen.empty()) return;
                    finding.clear(kXChain, digit, DigitSet::bit(digit));
                    traceChain(finding.cells, layer, end, [&](int back, int cell) {
                        if (back % 2 == 0) return (kPeers[cell] & layers[back - 1]).first();
                        int previous = cell;
                        for (const int partner : partners[cell])
                            if (partner >= 0 && layers[back - 1].contains(partner)) previous = partner;
                        return previous;
                    });
                    // From the start a strong link, then weak and strong in turn.
                    for (std::size_t node = 0; node < finding.cells.size(); ++node) {
                        finding.part(finding.cells[node], PartRole::body,
                                     static_cast<std::uint8_t>(node + 1));
                        if (node > 0)
                            finding.link(finding.cells[node - 1], finding.cells[node], digit, node % 2 == 1);
                    }
                    removeFrom(grid, finding, seen, digit);
                    stop = offer(finding, sink, found);
                });
                if (stop) return true;
            }
        }
    }
    return found;
}

// Cells of two candidates, each seeing the next and sharing a digit with it: if the first does not
// hold its digit a, it holds its other digit, the next cell does not, so it holds its other one, and
// so on to the last, which then holds a. Searched layer by layer up to kMaxChainCells; the first or
// the last cell holds a, so no cell that sees both does.
bool findXYChains(const LogicGrid& grid, const FindingSink& sink) {
    bool found = false;
    Finding finding;
    // The chain is read from the grid as it stood: the sink may take candidates away meanwhile.
    const std::array<DigitMask, kCells> candidates = grid.candidates;
    std::array<CellSet, 10> pairsWith{};  // the cells of two candidates holding each digit
    std::array<CellSet, 10> holding{};
    for (int digit = 1; digit <= 9; ++digit)
        holding[digit] = cellsWith(grid, digit);
    for (int cell = 0; cell < kCells; ++cell)
        if (digitCount(candidates[cell]) == 2)
            for (DigitMask digits = candidates[cell]; digits != 0;
                 digits &= static_cast<DigitMask>(digits - 1))
                pairsWith[std::countr_zero(digits)].add(cell);
    // layers[k][d]: the chain's k-th cells that then hold d.
    std::array<std::array<CellSet, 10>, kMaxChainCells> layers;
    for (int start = 0; start < kCells; ++start) {
        const DigitMask startDigits = candidates[start];
        if (digitCount(startDigits) != 2) continue;
        for (const int endDigit : {std::countr_zero(startDigits), 15 - std::countl_zero(startDigits)}) {
            const int other =
                std::countr_zero(static_cast<DigitMask>(startDigits & ~DigitSet::bit(endDigit)));
            for (auto& layer : layers)
                layer.fill({});
            layers[0][other] = CellSet::of(start);
            std::array<CellSet, 10> seen{};
            seen[other] = layers[0][other];
            for (int layer = 1; layer < kMaxChainCells; ++layer) {
                bool any = false;
                for (int digit = 1; digit <= 9; ++digit) {
                    CellSet reach;
                    layers[layer - 1][digit].forEach([&](int cell) { reach |= kPeers[cell]; });
                    // These cells do not hold `digit`, so they hold their other candidate.
                    (reach & pairsWith[digit]).forEach([&](int cell) {
                        const int then = std::countr_zero(
                            static_cast<DigitMask>(candidates[cell] & ~DigitSet::bit(digit)));
                        if (seen[then].contains(cell)) return;
                        seen[then].add(cell);
                        layers[layer][then].add(cell);
                        any = true;
                    });
                }
                if (!any) break;
                bool stop = false;
                layers[layer][endDigit].forEach([&](int end) {
                    if (stop || end == start || layer < 2) return;
                    const CellSet removable = kPeers[start] & kPeers[end] & holding[endDigit];
                    if (removable.empty()) return;
                    finding.clear(kXYChain, endDigit, DigitSet::bit(endDigit));
                    int digit = endDigit;  // the digit the chain's cell at `back` then holds
                    traceChain(finding.cells, layer, end, [&](int back, int cell) {
                        digit = std::countr_zero(
                            static_cast<DigitMask>(candidates[cell] & ~DigitSet::bit(digit)));
                        return (kPeers[cell] & layers[back - 1][digit]).first();
                    });
                    // Each cell then holds one digit, which the next does not: a weak link on it.
                    int held = std::countr_zero(
                        static_cast<DigitMask>(candidates[start] & ~DigitSet::bit(endDigit)));
                    for (std::size_t node = 0; node < finding.cells.size(); ++node) {
                        const int cell = finding.cells[node];
                        finding.part(cell, PartRole::body, static_cast<std::uint8_t>(node + 1));
                        if (node == 0) continue;
                        finding.link(finding.cells[node - 1], cell, held, false);
                        held =
                            std::countr_zero(static_cast<DigitMask>(candidates[cell] & ~DigitSet::bit(held)));
                    }
                    removeFrom(grid, finding, removable, endDigit);
                    stop = offer(finding, sink, found);
                });
                if (stop) return true;
            }
        }
    }
    return found;
}

}  // namespace logic
