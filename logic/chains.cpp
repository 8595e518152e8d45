// The techniques that follow links from cell to cell: simple colouring of one digit's conjugate
// pairs, X-Ketten on one digit and XY-Ketten over cells of two candidates. Each link is a fact about
// every solution ("if this cell does not hold d, that one does"), so what a search over links found
// on the grid stays true after the sink removed candidates from it.
#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "logic/cell_set.h"
#include "logic/pattern_search.h"
#include "logic/techniques.h"

namespace logic {

namespace {}  // namespace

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

namespace logic {

namespace {

// A candidate as one number: cell * 9 + digit - 1.
constexpr int candidateOf(int cell, int digit) {
    return cell * 9 + digit - 1;
}

}  // namespace

// 3D-Medusa: every strong link (a conjugate pair of any digit, the two candidates of a cell that holds
// two) joins candidates of two colours; one colour is true, the other false. A colour that would put
// one digit twice in a unit or two digits in one cell, or leave a cell without any candidate, is
// false. A candidate that sees both colours of its digit, or sees one colour of its digit while its
// cell holds the other colour, or sits in a cell holding both colours, is false.
bool findMedusas(const LogicGrid& grid, const FindingSink& sink) {
    bool found = false;
    Finding finding;
    std::array<Partners, 10> partners;
    std::array<CellSet, 10> holding;
    CellSet anyCandidate;
    for (int digit = 1; digit <= 9; ++digit) {
        partners[digit] = conjugatePartners(grid, digit);
        holding[digit] = cellsWith(grid, digit);
        anyCandidate |= holding[digit];
    }
    std::array<std::int8_t, kCells * 9> colour{};  // 1 or 2 within the current component, 0 none
    std::array<bool, kCells * 9> done{};
    for (int start = 0; start < kCells * 9; ++start) {
        const int startCell = start / 9, startDigit = start % 9 + 1;
        if (done[start] || !(grid.candidates[startCell] >> startDigit & 1u)) continue;
        std::vector<int> order{start};
        std::vector<std::pair<int, int>> strongLinks;  // the links that coloured each candidate
        colour.fill(0);
        colour[start] = 1;
        done[start] = true;
        for (std::size_t next = 0; next < order.size(); ++next) {
            const int cell = order[next] / 9, digit = order[next] % 9 + 1;
            const auto flipped = static_cast<std::int8_t>(3 - colour[order[next]]);
            const auto reach = [&](int other) {
                if (colour[other] != 0) return;
                colour[other] = flipped;
                done[other] = true;
                order.push_back(other);
                strongLinks.emplace_back(order[next], other);
            };
            for (const int partner : partners[digit][cell])
                if (partner >= 0) reach(candidateOf(partner, digit));
            const DigitMask digits = grid.candidates[cell];
            if (digitCount(digits) == 2 && (digits >> digit & 1u))
                reach(candidateOf(cell,
                                  std::countr_zero(static_cast<DigitMask>(digits & ~DigitSet::bit(digit)))));
        }
        if (order.size() < 3) continue;
        // By colour and digit: the cells of that colour, and the cells that see one of them.
        std::array<std::array<CellSet, 10>, 3> cellsOf{}, seeing{};
        std::array<CellSet, 3> anyOf{};
        for (const int node : order) {
            const int cell = node / 9, digit = node % 9 + 1;
            cellsOf[colour[node]][digit].add(cell);
            seeing[colour[node]][digit] |= kPeers[cell];
            anyOf[colour[node]].add(cell);
        }
        finding.clear(kMedusa, 0, 0);
        for (const int node : order) {
            finding.cells.push_back(node / 9);
            finding.digits |= DigitSet::bit(node % 9 + 1);
            finding.part(node / 9, colour[node] == 1 ? PartRole::colourA : PartRole::colourB, 0, 0,
                         DigitSet::bit(node % 9 + 1));
        }
        for (const auto& [from, to] : strongLinks)
            finding.link(from / 9, to / 9, from % 9 + 1, true, to % 9 + 1);
        // All open cells, for the complement of a digit's cells.
        const CellSet open = anyCandidate;
        const auto falseColour = [&](int own) {
            CellSet seen, twice;
            // Left without a candidate if `own` were true: every candidate sees that colour.
            CellSet emptied = open.without(anyOf[1] | anyOf[2]);
            for (int digit = 1; digit <= 9; ++digit) {
                if (!(cellsOf[own][digit] & seeing[own][digit]).empty()) return true;
                twice |= seen & cellsOf[own][digit];
                seen |= cellsOf[own][digit];
                emptied = emptied & (seeing[own][digit] | open.without(holding[digit]));
            }
            return !twice.empty() || !emptied.empty();
        };
        bool contradiction = false;
        for (const int own : {1, 2})
            if (falseColour(own)) {
                contradiction = true;
                for (int digit = 1; digit <= 9; ++digit)
                    removeFrom(grid, finding, cellsOf[own][digit], digit);
            }
        if (!contradiction) {
            for (int digit = 1; digit <= 9; ++digit) {
                const CellSet coloured = cellsOf[1][digit] | cellsOf[2][digit];
                // Sees both colours of its digit, or sees one while its cell holds the other colour.
                const CellSet out = (seeing[1][digit] & seeing[2][digit]) | (seeing[1][digit] & anyOf[2]) |
                                    (seeing[2][digit] & anyOf[1]);
                removeFrom(grid, finding, (out & holding[digit]).without(coloured), digit);
            }
            // A cell holding both colours keeps only those two candidates.
            (anyOf[1] & anyOf[2]).forEach([&](int cell) {
                DigitMask keep = 0;
                for (int digit = 1; digit <= 9; ++digit)
                    if (colour[candidateOf(cell, digit)] != 0) keep |= DigitSet::bit(digit);
                finding.remove(grid, cell, static_cast<DigitMask>(~keep & kAllDigits));
            });
        }
        if (offer(finding, sink, found)) return true;
    }
    return found;
}

}  // namespace logic
