// Fuzzes the task generator with arbitrary seeds: every task's riddle list must hide exactly its
// givens, each riddle answered by the given's digit.
//
// Input: bytes 0 to 3 are the seed, little-endian. Every seed is some press's starting point, so
// one press per seed covers the tasks of any sequence of presses.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "grid/cell_grid.h"
#include "task/catalogue.h"
#include "task/lcg.h"
#include "task/task_generator.h"

namespace {

// Riddle kinds beside the catalogue riddles' own numbers 0 to 29.
constexpr int kDifference = 100;
constexpr int kQuotient = 101;
constexpr int kFraction = 102;

constexpr std::string_view kNumeratorForm = "Zähler des vollständig gekürzten Bruchs ";
constexpr std::string_view kDenominatorForm = "Nenner des vollständig gekürzten Bruchs ";

// The catalogue riddles of each digit's group, with their riddle numbers.
const std::array<std::map<std::string, int, std::less<>>, 10>& riddleGroups() {
    static const auto groups = [] {
        std::array<std::map<std::string, int, std::less<>>, 10> byDigit;
        const CatalogueLines& riddles = riddleCatalogue();
        const int r = riddlesPerDigit(riddles);
        require(r == 30, "the riddle catalogue holds 30 riddles per digit");
        for (int digit = 1; digit <= 9; ++digit)
            for (int number = 0; number < r; ++number)
                require(byDigit[digit].emplace(riddleText(riddles, r, digit, number), number).second,
                        "the riddles of one digit differ");
        return byDigit;
    }();
    return groups;
}

// A number written in decimal without sign, leading zero or blank; takes it from the front of `text`.
std::optional<long> takeNumber(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9')
        ++length;
    if (length == 0 || (length > 1 && text[0] == '0') || length > 9) return std::nullopt;
    long value = 0;
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return value;
}

bool takeText(std::string_view& text, std::string_view expected) {
    if (text.substr(0, expected.size()) != expected) return false;
    text.remove_prefix(expected.size());
    return true;
}

// "a<separator>b" and nothing else.
std::optional<std::pair<long, long>> numberPair(std::string_view text, std::string_view separator) {
    const auto a = takeNumber(text);
    if (!a || !takeText(text, separator)) return std::nullopt;
    const auto b = takeNumber(text);
    if (!b || !text.empty()) return std::nullopt;
    return std::pair{*a, *b};
}

// Works out which arithmetic riddle hides `digit`, checking that its answer is `digit`.
int arithmeticKind(std::string_view riddle, int digit) {
    if (const auto pair = numberPair(riddle, " - ")) {
        const auto [h, rest] = *pair;
        require(h >= 100 && h <= 599, "a difference riddle starts at 100 to 599");
        require(h - rest == digit, "a difference riddle answers its given's digit");
        return kDifference;
    }
    if (const auto pair = numberPair(riddle, " : ")) {
        const auto [product, h] = *pair;
        require(h >= 50 && h <= 149, "a quotient riddle divides by 50 to 149");
        require(product == digit * h, "a quotient riddle answers its given's digit");
        return kQuotient;
    }
    const bool numerator = takeText(riddle, kNumeratorForm);
    if (numerator || takeText(riddle, kDenominatorForm)) {
        const auto pair = numberPair(riddle, " / ");
        require(pair.has_value(), "a fraction riddle ends in \"a / b\"");
        const auto [a, b] = *pair;
        require(a > 0 && b > 0, "a fraction of whole numbers above 0");
        const long common = std::gcd(a, b);
        const long answer = (numerator ? a : b) / common;
        const long other = (numerator ? b : a) / common;
        require(answer == digit, "a fraction riddle answers its given's digit");
        require(other >= 1 && other <= 10, "the other part of the reduced fraction is 1 to 10");
        require(common >= 2 && common <= 101, "a fraction riddle is reduced by 2 to 101");
        return kFraction;
    }
    require(false, "a riddle is from its given's own group or an arithmetic riddle");
    return -1;
}

// Works out the riddle number or kind that hides `digit`, one not in `used` yet. A catalogue text
// may read as an arithmetic riddle too (digit 9 has "201 - 192"), so a text whose catalogue number
// is taken counts as the arithmetic riddle it spells.
int riddleKind(std::string_view riddle, int digit, const std::set<std::pair<int, int>>& used) {
    const auto& group = riddleGroups()[digit];
    const auto found = group.find(riddle);
    if (found != group.end() && !used.contains({digit, found->second})) return found->second;
    return arithmeticKind(riddle, digit);
}

void checkTask(const Task& task) {
    int givens = 0;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& text = task.givens.at(i);
        require(text.empty() || digitOf(text) != 0, "a task cell is \"\" or a digit 1 to 9");
        givens += text.empty() ? 0 : 1;
    }
    require(givens >= 23 && givens <= 37, "a task has 23 to 37 givens");
    require(conflictFree(task.givens), "a task has no digit twice in a row, column or box");

    const std::vector<std::string>& lines = task.riddleLines;
    require(lines.size() == static_cast<std::size_t>(givens) + 1, "the riddle list has one line per given");
    require(lines[0] == "Aufgaben", "the riddle list starts with its header");
    std::set<std::pair<int, int>> used;  // (digit, riddle number or kind)
    std::size_t line = 1;
    for (int row = 0; row < CellGrid::kSide; ++row) {
        for (int column = 0; column < CellGrid::kSide; ++column) {
            const int digit = digitOf(task.givens.cell(column, row));
            if (digit == 0) continue;
            std::string_view riddle = lines[line++];
            require(takeText(riddle, cellLabel(column, row) + " : "),
                    "each line starts with its given's label, in row-major order");
            require(used.emplace(digit, riddleKind(riddle, digit, used)).second,
                    "no two givens of one digit share a riddle number");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::uint32_t seed =
        static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
        static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
    Lcg rng(seed);
    checkTask(generateTask(rng));
    return 0;
}
