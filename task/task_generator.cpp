/*
 * Turns a catalogue puzzle into a task: its digits are moved about by swaps, renamed by a shift,
 * and each given is paired with a riddle that has the digit as its answer. generateTask loads the
 * puzzle and passes the digits to disguisedTask, which does the rest. The riddles come from a
 * plain draw or, when the choice narrows the program's riddles, from chooseRiddles. One generator
 * runs through all steps, so an added, dropped or moved draw changes what a seed yields.
 */
#include "task/task_generator.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "task/catalogue.h"
#include "task/chosen_riddles.h"
#include "task/own_riddles.h"

namespace {

constexpr int kSide = CellGrid::kSide;
// Part of what a seed yields: the passes take draws, so another count gives other tasks.
constexpr int kDisguisePasses = 100;

using Digits = GridDigits;

// Draws from `base` to `base` + 2 until the value differs from `first`, so the number of draws it
// uses varies.
int drawOtherThan(Lcg& rng, int base, int first) {
    int second = base + static_cast<int>(rng.below(3));
    while (second == first)
        second = base + static_cast<int>(rng.below(3));
    return second;
}

void swapRows(Digits& digits, int a, int b) {
    for (int column = 0; column < kSide; ++column)
        std::swap(digits[CellGrid::index(column, a)], digits[CellGrid::index(column, b)]);
}

void swapColumns(Digits& digits, int a, int b) {
    for (int row = 0; row < kSide; ++row)
        std::swap(digits[CellGrid::index(a, row)], digits[CellGrid::index(b, row)]);
}

// One pass of row, column, band and stack swaps; each keeps a Sudoku a Sudoku.
void disguisePass(Digits& digits, Lcg& rng) {
    // Lines trade places within their own band or stack, so no digit leaves its box by the swap of
    // a row or a column across a border: k = 1 touches rows 3 to 5 and columns 3 to 5.
    for (int k = 0; k < 3; ++k) {
        int a = 3 * k + static_cast<int>(rng.below(3));
        swapRows(digits, a, drawOtherThan(rng, 3 * k, a));
        a = 3 * k + static_cast<int>(rng.below(3));
        swapColumns(digits, a, drawOtherThan(rng, 3 * k, a));
    }
    // Whole bands trade places with their rows in order: p = 0 and q = 2 swap rows 0, 1, 2 with 6,
    // 7, 8. The stacks follow in the same way.
    int p = static_cast<int>(rng.below(3));
    int q = drawOtherThan(rng, 0, p);
    for (int i = 0; i < 3; ++i)
        swapRows(digits, 3 * p + i, 3 * q + i);
    p = static_cast<int>(rng.below(3));
    q = drawOtherThan(rng, 0, p);
    for (int i = 0; i < 3; ++i)
        swapColumns(digits, 3 * p + i, 3 * q + i);
}

// Joins the pieces of a riddle line.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces)
        text.append(piece);
    return text;
}

// The riddle that hides `digit`; `number` picks its kind: catalogue riddles below r,
// then the difference, quotient and fraction riddles.
std::string riddleFor(int digit, int number, int r, const CatalogueLines& riddles, Lcg& rng) {
    if (number < r) return riddleText(riddles, r, digit, number);
    if (number == r) {
        // 100 to 599, so the second number stays positive: digit 7 with h = 250 gives "250 - 243".
        const int h = static_cast<int>(rng.below(500)) + 100;
        return joined({std::to_string(h), " - ", std::to_string(h - digit)});
    }
    if (number == r + 1) {
        // 50 to 149; the dividend is a multiple of it, so the quotient is exactly the digit: 6
        // with h = 80 gives "480 : 80".
        const int h = static_cast<int>(rng.below(100)) + 50;
        return joined({std::to_string(digit * h), " : ", std::to_string(h)});
    }
    // `m` must share no factor with the digit, or the reduced fraction would not show the digit: 6
    // / 4 would reduce to 3 / 2.
    int m = static_cast<int>(rng.below(10)) + 1;
    while (greatestCommonDivisor(m, digit) != 1)
        m = static_cast<int>(rng.below(10)) + 1;
    // At least 2, so there is something to reduce. Digit 6 with m = 5 and h = 10 gives "60 / 50"
    // or, turned over, "50 / 60".
    const int h = static_cast<int>(rng.below(100)) + 2;
    if (rng.real() >= 0.5)
        return joined({"Zähler des vollständig gekürzten Bruchs ", std::to_string(digit * h), " / ",
                       std::to_string(m * h)});
    return joined({"Nenner des vollständig gekürzten Bruchs ", std::to_string(m * h), " / ",
                   std::to_string(digit * h)});
}

// The grade and topic of riddle number `number` of `digit`: the catalogue's, or those of the
// difference (within 1000), quotient (by numbers up to 149) and fraction (reducing) riddles.
RiddleLevel levelOfNumber(int digit, int number, int r) {
    if (number < r) return catalogueRiddleLevel(digit, number);
    return {number == r ? 3 : number == r + 1 ? 5 : 6, RiddleTopic::rechnen};
}

std::vector<std::string> riddleList(const Digits& digits, Lcg& rng, std::vector<RiddleLevel>& levels) {
    const CatalogueLines& riddles = riddleCatalogue();
    const int r = riddlesPerDigit(riddles);
    // Marks the riddle numbers each digit has used. The numbers run from 0 to r + 2, so r may be
    // 98 at most.
    std::array<std::array<bool, 101>, 10> used{};
    std::vector<std::string> lines{"Aufgaben"};
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const int digit = digits[CellGrid::index(column, row)];
            if (digit == 0) continue;
            const auto drawNumber = [&] {
                return static_cast<int>(rng.below(static_cast<std::uint32_t>(r + 3)));
            };
            int number = drawNumber();
            while (used[digit][number])
                number = drawNumber();
            used[digit][number] = true;
            // The heading has no level, so level i belongs to line i + 1.
            levels.push_back(levelOfNumber(digit, number, r));
            lines.push_back(
                joined({cellLabel(column, row), " : ", riddleFor(digit, number, r, riddles, rng)}));
        }
    }
    return lines;
}

}  // namespace

int greatestCommonDivisor(int a, int b) {
    // Keeps a zero divisor out of the remainder below. For 10 and 6 the remainders are 4, 2, 0,
    // and the result is 2.
    if (a == 0 || b == 0) return 0;
    for (int t = a % b; t != 0; t = a % b) {
        a = b;
        b = t;
    }
    return b;
}

CellGrid freshWorkField() {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        grid.setAt(i, "123456789");
    return grid;
}

Task generateTask(Lcg& rng) {
    return generateTask(rng, RiddleChoice{});
}

Task generateTask(Lcg& rng, const RiddleChoice& choice) {
    CellGrid givens;
    const PuzzleLoad load = loadPuzzle(puzzleCatalogue(), rng, givens);
    assert(load.error == PuzzleLoadError::none && "the shipped catalogue loads");
    Task task = disguisedTask(givenDigits(givens), rng, choice);
    task.puzzleNumber = load.number;
    return task;
}

Task disguisedTask(GridDigits digits, Lcg& rng, const RiddleChoice& choice) {
    for (int pass = 0; pass < kDisguisePasses; ++pass)
        disguisePass(digits, rng);

    // 1 to 8, so every given changes its digit. Past 9 it wraps round: 7 shifted by 5 is 12 - 9 =
    // 3. Empty cells stay 0.
    const int shift = static_cast<int>(rng.below(8)) + 1;
    for (auto& digit : digits)
        if (digit != 0)
            digit = static_cast<std::uint8_t>(digit + shift <= 9 ? digit + shift : digit + shift - 9);

    Task task;
    for (int i = 0; i < CellGrid::kCells; ++i)
        task.givens.setAt(
            i, digits[i] == 0 ? std::string() : std::string(1, static_cast<char>('0' + digits[i])));
    // The class's own riddles alone leave the program's riddles as the plain draw makes them.
    RiddleChoice programs = choice;
    // Cleared on a copy, so that everyRiddle() judges the rest of the choice while chooseRiddles
    // still receives the class's own riddles.
    programs.own = nullptr;
    if (!programs.everyRiddle()) {
        chooseRiddles(digits, rng, choice, task);
        return task;
    }
    task.riddleLines = riddleList(digits, rng, task.riddleLevels);
    if (choice.own) putOwnRiddles(digits, rng, *choice.own, task.riddleLines, task.riddleLevels);
    return task;
}
