// Alternating inference chains over nodes: a node is one digit in one cell or in a group (two or three
// cells of a box within a line that hold the digit there). A strong link says one of its two nodes
// holds the digit: the digit's only places in a unit split into the two, or a cell's only two
// candidates. A weak link says not both: two nodes of a digit whose cells all see each other, or two
// digits of one cell. A chain from a node through strong and weak links in turn to a strong link's
// end shows: if the first node is false, the last is true. So one of them holds its digit, and what
// sees both cannot. On one digit alone these are the grouped X-Ketten.
#include <bit>
#include <vector>

#include "logic/cell_set.h"
#include "logic/pattern_search.h"
#include "logic/techniques.h"

namespace logic {

namespace {

struct Node {
    int digit = 0;
    CellSet cells;
    CellSet seenByAll;  // the cells that see every cell of the node
};

class ChainGraph {
public:
    std::vector<Node> nodes;
    std::vector<std::vector<int>> strong, weak;
    std::array<int, kCells * 9> single;  // the node of each candidate, -1 for none yet
    std::vector<int> groups;             // the nodes of two or three cells

    ChainGraph() { single.fill(-1); }

    int nodeOf(int digit, const CellSet& cells) {
        const bool one = cells.single();
        if (one && single[static_cast<std::size_t>(cells.first() * 9 + digit - 1)] >= 0)
            return single[static_cast<std::size_t>(cells.first() * 9 + digit - 1)];
        for (std::size_t i = 0; i < groups.size() && !one; ++i)
            if (nodes[static_cast<std::size_t>(groups[i])].digit == digit &&
                nodes[static_cast<std::size_t>(groups[i])].cells == cells)
                return groups[i];
        if (!one) groups.push_back(static_cast<int>(nodes.size()));
        if (one)
            single[static_cast<std::size_t>(cells.first() * 9 + digit - 1)] = static_cast<int>(nodes.size());
        Node node{digit, cells, {~std::uint64_t{0}, (std::uint64_t{1} << (kCells - 64)) - 1}};
        cells.forEach([&](int cell) { node.seenByAll = node.seenByAll & kPeers[cell]; });
        nodes.push_back(node);
        strong.emplace_back();
        return static_cast<int>(nodes.size()) - 1;
    }
    void link(int digit, const CellSet& a, int digitB, const CellSet& b) {
        const int from = nodeOf(digit, a), to = nodeOf(digitB, b);
        strong[static_cast<std::size_t>(from)].push_back(to);
        strong[static_cast<std::size_t>(to)].push_back(from);
    }
};

// The strong links of `digit` in `unit`: a conjugate pair, or the places split in two by boxes (in a
// line) or by rows or columns (in a box).
void addUnitLinks(ChainGraph& graph, const CellSet& places, int count, int digit, int unit) {
    if (count == 2) {
        const int first = places.first();
        graph.link(digit, CellSet::of(first), digit, places.without(CellSet::of(first)));
        return;
    }
    if (count > 6) return;
    for (const int kind : {0, 1, 2}) {
        if ((unit < kFirstRowUnit) == (kind == 0)) continue;  // a box splits by lines, a line by boxes
        const int first = places.first();
        CellSet part;
        places.forEach([&](int cell) {
            if (kCellUnits[cell][kind] == kCellUnits[first][kind]) part.add(cell);
        });
        const CellSet rest = places.without(part);
        if (rest.empty()) continue;
        const int other = rest.first();
        bool oneLine = true;
        rest.forEach([&](int cell) { oneLine &= kCellUnits[cell][kind] == kCellUnits[other][kind]; });
        if (oneLine && !(part.single() && rest.single())) graph.link(digit, part, digit, rest);
    }
}

ChainGraph chainGraph(const LogicGrid& grid, bool manyDigits, DigitMask digits) {
    ChainGraph graph;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(digits >> digit & 1u)) continue;
        const CellSet holding = cellsWith(grid, digit);
        for (int unit = 0; unit < kUnits; ++unit) {
            CellSet places;
            int count = 0;
            for (const int cell : kUnitCells[unit])
                if (holding.contains(cell)) places.add(cell), ++count;
            if (count >= 2) addUnitLinks(graph, places, count, digit, unit);
        }
    }
    if (manyDigits)
        for (int cell = 0; cell < kCells; ++cell) {
            const DigitMask held = grid.candidates[cell];
            if (digitCount(held) == 2)
                graph.link(std::countr_zero(held), CellSet::of(cell), 15 - std::countl_zero(held),
                           CellSet::of(cell));
        }
    graph.weak.assign(graph.nodes.size(), {});
    std::array<std::vector<int>, 10> byDigit;
    for (std::size_t i = 0; i < graph.nodes.size(); ++i)
        byDigit[static_cast<std::size_t>(graph.nodes[i].digit)].push_back(static_cast<int>(i));
    for (std::size_t a = 0; a < graph.nodes.size(); ++a) {
        const Node& from = graph.nodes[a];
        for (const int b : byDigit[static_cast<std::size_t>(from.digit)])
            if (graph.nodes[static_cast<std::size_t>(b)].cells.without(from.seenByAll).empty())
                graph.weak[a].push_back(b);
        if (!manyDigits || !from.cells.single()) continue;
        const int cell = from.cells.first();
        for (int digit = 1; digit <= 9; ++digit) {
            const int other = graph.single[static_cast<std::size_t>(cell * 9 + digit - 1)];
            if (digit != from.digit && other >= 0) graph.weak[a].push_back(other);
        }
    }
    return graph;
}

}  // namespace

bool findGroupedChains(const LogicGrid& grid, int level, const FindingSink& sink, DigitMask digits) {
    bool found = false;
    Finding finding;
    const bool manyDigits = level == kGroupedAIC;
    ChainGraph graph = chainGraph(grid, manyDigits, manyDigits ? kAllDigits : digits);
    const int count = static_cast<int>(graph.nodes.size());
    std::array<CellSet, 10> holding;
    for (int digit = 1; digit <= 9; ++digit)
        holding[digit] = cellsWith(grid, digit);
    // parent[parity][node]: the node the search came from, where reached[parity][node] is the search's
    // start + 1; parity 0 reached false, 1 reached true.
    std::array<std::vector<int>, 2> parent, reached;
    for (int parity = 0; parity < 2; ++parity) {
        parent[parity].assign(static_cast<std::size_t>(count), -1);
        reached[parity].assign(static_cast<std::size_t>(count), 0);
    }
    std::vector<int> frontier, next;
    for (int start = 0; start < count; ++start) {
        const Node& first = graph.nodes[static_cast<std::size_t>(start)];
        // No cell to clear of its digit, and no other digit of its cell: nothing can follow.
        if ((first.seenByAll & holding[first.digit]).empty() && (!manyDigits || !first.cells.single()))
            continue;
        reached[0][static_cast<std::size_t>(start)] = start + 1;
        parent[0][static_cast<std::size_t>(start)] = -1;
        frontier = {start};
        for (int layer = 1; layer < kMaxChainNodes && !frontier.empty(); ++layer) {
            const int parity = layer % 2;
            next.clear();
            for (const int node : frontier)
                for (const int to : (parity == 1 ? graph.strong : graph.weak)[static_cast<std::size_t>(node)])
                    if (reached[parity][static_cast<std::size_t>(to)] != start + 1) {
                        reached[parity][static_cast<std::size_t>(to)] = start + 1;
                        parent[parity][static_cast<std::size_t>(to)] = node;
                        next.push_back(to);
                    }
            frontier.swap(next);
            if (parity == 0 || layer < 3) continue;
            for (const int end : frontier) {
                const Node& last = graph.nodes[static_cast<std::size_t>(end)];
                const CellSet targets = (first.seenByAll & last.seenByAll & holding[first.digit])
                                            .without(first.cells | last.cells);
                if (first.digit == last.digit && targets.empty()) continue;
                finding.clear(level, first.digit, DigitSet::bit(first.digit));
                if (first.digit == last.digit) {
                    removeFrom(grid, finding, targets, first.digit);
                } else if (first.cells.single() && last.cells.single()) {
                    const int a = first.cells.first(), b = last.cells.first();
                    if (a == b) {
                        finding.remove(grid, a,
                                       static_cast<DigitMask>(kAllDigits & ~DigitSet::bit(first.digit) &
                                                              ~DigitSet::bit(last.digit)));
                    } else if (sees(a, b)) {
                        finding.remove(grid, a, DigitSet::bit(last.digit));
                        finding.remove(grid, b, DigitSet::bit(first.digit));
                    }
                }
                if (finding.removals.empty()) continue;
                finding.digits |= DigitSet::bit(last.digit);
                std::vector<int> path;
                traceChain(path, layer, end, [&](int back, int node) {
                    return parent[back % 2][static_cast<std::size_t>(node)];
                });
                for (std::size_t i = 0; i < path.size(); ++i) {
                    const Node& node = graph.nodes[static_cast<std::size_t>(path[i])];
                    node.cells.forEach([&](int cell) {
                        finding.cells.push_back(cell);
                        finding.part(cell, PartRole::body, static_cast<std::uint8_t>(i + 1),
                                     node.cells.single() ? 0 : static_cast<std::uint8_t>(i + 1),
                                     DigitSet::bit(node.digit));
                    });
                    // Links alternate from the first, strong: node i to node i + 1. Where the digit
                    // changes, the link joins two candidates of one cell.
                    if (i > 0) {
                        const Node& previous = graph.nodes[static_cast<std::size_t>(path[i - 1])];
                        finding.link(previous.cells.first(), node.cells.first(), previous.digit, i % 2 == 1,
                                     node.digit);
                    }
                }
                if (offer(finding, sink, found)) return true;
            }
        }
    }
    return found;
}

}  // namespace logic
