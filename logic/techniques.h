// The techniques of the logical solver, easiest first: four that place a digit, then those that
// remove candidates. Each works on the candidates the grid holds, plain or already reduced. The
// ladder's table in techniques.cpp names each level and says where it is searched; this enum follows
// it row by row (a compile-time check says where they differ).
#pragma once

#include <array>
#include <cstdint>

#include "logic/finding.h"
#include "logic/logic_grid.h"

namespace logic {

// The level of each technique is its rank in difficulty; a grid none of them moves on needs guessing.
// Past the subsets: the fish and the short patterns on one digit come first, then the wings of
// two-candidate cells, the rectangle that only one solution allows, the larger finned fish, and last
// the chains and nets, from one digit to many.
enum Level : int {
    kLastFreeCell = 1,    // a unit with one open cell
    kHiddenSingleInBox,   // a missing digit with one candidate cell in its box
    kHiddenSingleInLine,  // the same in a row or column
    kNakedSingle,         // a cell with one candidate
    kBoxLineReduction,    // pointing and claiming
    kNakedPair,
    kHiddenPair,
    kNakedTriple,
    kHiddenTriple,
    kXWing,            // rows and columns
    kSkyscraper,       // two parallel conjugate pairs joined at one end by a line
    kTwoStringKite,    // a row's and a column's conjugate pair joined in a box
    kEmptyRectangle,   // a box's candidates in one row and column, and a conjugate pair
    kSwordfish,        // three rows and three columns
    kFinnedXWing,      // an X-Wing with extra candidates in one box of a base line
    kXYWing,           // a pivot {x,y} with wings {x,z} and {y,z}
    kWWing,            // two cells {x,y} joined by a conjugate pair of x
    kXYZWing,          // a pivot {x,y,z} with wings {x,z} and {y,z}
    kUniqueRectangle,  // types 1 to 4: four cells of two digits would allow two solutions
    kFinnedSwordfish,  // a Swordfish with extra candidates in one box
    kSimpleColouring,  // one digit's conjugate pairs in two colours
    kXChain,           // one digit, strong and weak links alternating
    kXYChain,          // cells of two candidates, each linked to the next by a shared digit
    kGroupedXChain,    // an X-Kette whose links may join groups of a box within a line
    kMedusa,           // every digit's strong links in two colours (3D-Medusa)
    kAlsXZ,            // two almost locked sets joined by a restricted common digit
    kGroupedAIC,       // strong and weak links over digits, cells and groups
    kForcingChain,  // an assumption followed by singles to a clash, or all of a cell's or unit's to one end
    kGuessing,
};
constexpr int kLastPlacingLevel = kNakedSingle;
constexpr int kLastRemovingLevel = kForcingChain;
// The longest chain the chain techniques follow, in cells: X-Kette and XY-Kette.
constexpr int kMaxChainCells = 16;
// The longest alternating chain of the grouped ones, in nodes (a node: one digit in one cell, or in
// a group of two or three cells of a box within a line).
constexpr int kMaxChainNodes = 12;
// The most placements a forcing chain names on one way, its assumption aside.
constexpr int kMaxForcingWay = 6;

// What a placing technique found for a cell; level 0 when none found it.
struct Placement {
    std::uint8_t digit = 0;
    std::uint8_t level = 0;
    std::uint8_t unit = 0;  // where it was found; kCellUnit for a naked single
};
using Placements = std::array<Placement, kCells>;

// Every cell the placing techniques fill. For a cell found several ways the lowest level wins and,
// within one level, the first unit in the order box, row, column. Returns the lowest level found,
// 0 when none places anything.
int findPlacements(const LogicGrid& grid, Placements& placements);

// Hands every pattern of the removing technique of `level` (kBoxLineReduction to kLastRemovingLevel) that
// removes a candidate to `sink`, in a fixed order, until the sink asks to stop. The grid may change
// under the search (the sink may apply what it gets), and a technique may go on with what it read
// before (the fish reads each orientation's places once, the XY-Kette all candidates): a pattern
// found on earlier candidates still holds in every solution, since the sink only ever removes
// candidates no solution has, and its removals name only candidates the grid still holds. Returns
// true when the sink got a pattern.
// kUniqueRectangle relies on the grid having exactly one solution: ask for it only then.
bool findPatterns(const LogicGrid& grid, int level, const FindingSink& sink);

struct ReductionMemo;
// The same, skipping what the memo shows found nothing before on the same candidates (see
// ReductionMemo): the sink gets the same patterns in the same order. A search that hands nothing is
// noted in the memo.
bool findPatterns(const LogicGrid& grid, int level, const FindingSink& sink, ReductionMemo& memo);

// One pass of the removing technique of `level` over the grid (kUniqueRectangle as findPatterns).
// Returns true when it removed a candidate.
bool applyRemovingTechnique(LogicGrid& grid, int level);

// For each removing technique, the candidates as they stood when a pass of it last removed nothing.
// A technique reads one digit's candidates at a time (box-line reduction, fish, Skyscraper,
// 2-String-Kite, colouring, X-Kette) or one unit's cells at a time (the subsets), so its next pass
// needs to look only at the digits or units that changed since: the rest would find nothing again.
// The memo compares candidates only, so it may serve the searches of one grid as it loses candidates
// and also the boards of one grid's path as digits are placed.
struct ReductionMemo {
    std::array<bool, kLastRemovingLevel + 1> searched{};
    std::array<std::array<DigitMask, kCells>, kLastRemovingLevel + 1> candidates{};
    // Each unit's cells by digit (bit k for its k-th cell), with the candidates they were read from:
    // the techniques that read them share one reading while the unit's cells stay the same.
    std::array<std::array<std::uint16_t, 10>, kUnits> places{};
    std::array<std::array<DigitMask, 9>, kUnits> placesReadFrom{};
    // Whether the grid has exactly one solution: only then may the reduction use kUniqueRectangle.
    bool oneSolution = false;
    // Whether a unique rectangle removed a candidate: the one pattern a placed digit can take away
    // without leaving a single in its place.
    bool rectangleRemoved = false;
};

// Applies the removing techniques of the levels kBoxLineReduction to `level` over and over until
// none of them removes anything more. On a grid where the techniques below `from` already remove
// nothing (the fixpoint of the level below), the first sweep starts at `from`: the result is the
// same, without a sweep that finds nothing. Returns true when it removed a candidate. Calls on the
// same grid, or on the boards of its path, may share a memo.
// kUniqueRectangle takes part only on a grid with `oneSolution` (as the memo holds it).
bool reduceCandidates(LogicGrid& grid, int level, int from = kBoxLineReduction, bool oneSolution = false);
bool reduceCandidates(LogicGrid& grid, int level, int from, ReductionMemo& memo);

// The name players know, as the hints use it: "versteckter Einer", "nacktes Paar", "Probieren".
const char* techniqueName(int level);
// The name in the list of all levels, where it says more: "versteckter Einer im Block".
const char* listedTechniqueName(int level);

// The parts of the technique search in their own files: the wings and short links, the finned fish,
// the Unique Rectangles, the colouring and chains, the almost locked sets and the grouped chains.
// The techniques on one digit search only the digits of `digits`.
bool findSkyscrapers(const LogicGrid& grid, const FindingSink& sink, DigitMask digits = kAllDigits);
bool findTwoStringKites(const LogicGrid& grid, const FindingSink& sink, DigitMask digits = kAllDigits);
bool findXYWings(const LogicGrid& grid, const FindingSink& sink);
bool findWWings(const LogicGrid& grid, const FindingSink& sink);
bool findXYZWings(const LogicGrid& grid, const FindingSink& sink);
bool findSimpleColourings(const LogicGrid& grid, const FindingSink& sink, DigitMask digits = kAllDigits);
bool findXChains(const LogicGrid& grid, const FindingSink& sink, DigitMask digits = kAllDigits);
bool findXYChains(const LogicGrid& grid, const FindingSink& sink);
bool findEmptyRectangles(const LogicGrid& grid, const FindingSink& sink, DigitMask digits = kAllDigits);
bool findFinnedFish(const LogicGrid& grid, int size, const FindingSink& sink, DigitMask digits = kAllDigits);
bool findUniqueRectangles(const LogicGrid& grid, const FindingSink& sink);
bool findMedusas(const LogicGrid& grid, const FindingSink& sink);
bool findAlsXZ(const LogicGrid& grid, const FindingSink& sink);
// Grouped alternating chains; on one digit alone (digits of one member) the grouped X-Kette.
bool findGroupedChains(const LogicGrid& grid, int level, const FindingSink& sink,
                       DigitMask digits = kAllDigits);
// Forcing chains, shortest first. A finding's parts are its ways: each way's cells in order, its
// group the way's number from 1, the first (role pivot) the assumption, each with the digit placed
// there; last the cell where the ways meet or clash (role wing), with the digit concerned (none for a
// cell left empty). Its links join each way's cells and its last to that cell: strong where the way
// places the digit there, weak where it takes the digit away or, for a clash, where the digit finds
// no place in the unit `units` names (kCellUnit for an empty cell). A start of a unit's places names
// that unit first in `units`; `digit` is the assumed digit, or for a cell's candidates the digit the
// ways agree on, whose candidates `digits` holds.
bool findForcingChains(const LogicGrid& grid, const FindingSink& sink);

}  // namespace logic
