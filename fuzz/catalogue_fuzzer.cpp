// Fuzzes the catalogue's line splitter, token splitter and puzzle loader with arbitrary text.
//
// Input: byte 0 picks the puzzle number (-2 to 253), bytes 1 to 4 the seed of the loader's draw,
// byte 5 the separator for the token splitter; the rest is the catalogue text.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "grid/cell_grid.h"
#include "task/catalogue.h"
#include "task/lcg.h"

namespace {

constexpr std::size_t kHeaderBytes = 6;

// A trimmed token never starts with a control character, so this text marks a cell the loader left alone.
const std::string kUntouched = "\x01";

// A whole number as the loader accepts it: an optional sign, then decimal digits, within 32 bits.
bool readsAsWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    return negative ? value <= 2147483648LL : value <= 2147483647LL;
}

bool isTrimmed(std::string_view text) {
    return text.empty() ||
           (static_cast<unsigned char>(text.front()) > 32 && static_cast<unsigned char>(text.back()) > 32);
}

void checkSplitLines(std::string_view text, const CatalogueLines& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        require(lines[i].find('\n') == std::string::npos, "a line holds no newline");
        if (i > 0) joined += '\n';
        joined += lines[i];
    }
    std::string_view expected = text;
    if (!expected.empty() && expected.back() == '\n') expected.remove_suffix(1);
    require(joined == expected, "the lines joined by newlines give the text back, less one final newline");
}

// The loader takes nine tokens from a row line; ten from the whole text cover every case of one
// token while keeping each input cheap.
void checkTakeToken(std::string_view text, char separator) {
    std::string rest(text);
    std::string taken;
    for (int tokens = 0; tokens < 10 && !rest.empty(); ++tokens) {
        const std::size_t at = rest.find(separator);
        const std::string before = rest;
        const std::string token = takeToken(rest, separator);
        if (at == std::string::npos) {
            require(token == before && rest.empty(), "without a separator the whole text is the token");
        } else {
            require(token == before.substr(0, at) && rest == before.substr(at + 1),
                    "the token ends before the first separator, which is dropped");
        }
        taken += token;
        if (at != std::string::npos) taken += separator;
    }
    require(taken + rest == text, "tokens, separators and the rest make up the text");
    std::string empty;
    require(takeToken(empty, separator).empty() && empty.empty(), "an empty text gives an empty token");
}

// Checks what a load wrote: cells are written row by row from the top, each row from the left, so
// the written cells form a prefix in that order; each holds "" or a trimmed whole number.
void checkLoad(const PuzzleLoad& load, const CellGrid& grid) {
    require(load.error == PuzzleLoadError::none || load.error == PuzzleLoadError::notANumber ||
                load.error == PuzzleLoadError::pastEnd,
            "the load ends in one of its three outcomes");
    int written = 0;
    bool prefix = true;
    for (int row = 0; row < CellGrid::kSide; ++row) {
        for (int column = 0; column < CellGrid::kSide; ++column) {
            const std::string& text = grid.cell(column, row);
            if (text == kUntouched) {
                prefix = false;
                continue;
            }
            require(prefix, "the written cells come first, row by row, each row from the left");
            ++written;
            require(isTrimmed(text), "a written token is trimmed");
            require(text.find(',') == std::string::npos, "a written token holds no separator");
            require(text.empty() || readsAsWholeNumber(text), "a written token reads as a whole number");
        }
    }
    if (load.error == PuzzleLoadError::none)
        require(written % CellGrid::kSide == 0, "a load writes whole rows");
    if (load.error == PuzzleLoadError::notANumber) {
        require(!load.badToken.empty() && isTrimmed(load.badToken), "the bad token is trimmed and not empty");
        require(load.badToken.find(',') == std::string::npos, "the bad token holds no separator");
        require(!readsAsWholeNumber(load.badToken), "the bad token is no whole number");
    } else {
        require(load.badToken.empty(), "only a failed conversion names a token");
    }
}

CellGrid untouchedGrid() {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        grid.setAt(i, kUntouched);
    return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    const int number = static_cast<int>(data[0]) - 2;
    const std::uint32_t seed =
        static_cast<std::uint32_t>(data[1]) | static_cast<std::uint32_t>(data[2]) << 8 |
        static_cast<std::uint32_t>(data[3]) << 16 | static_cast<std::uint32_t>(data[4]) << 24;
    const char separator = static_cast<char>(data[5]);
    const std::string_view text(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes);

    const CatalogueLines lines = splitLines(text);
    checkSplitLines(text, lines);
    checkTakeToken(text, separator);

    CellGrid byNumber = untouchedGrid();
    checkLoad(loadPuzzleNumber(lines, number, byNumber), byNumber);

    // The loader of "Neue Aufgabe" is the load of its drawn number from 1 to 100.
    Lcg rng(seed);
    Lcg sameDraw(seed);
    CellGrid drawn = untouchedGrid();
    const PuzzleLoad load = loadPuzzle(lines, rng, drawn);
    checkLoad(load, drawn);
    CellGrid expected = untouchedGrid();
    const PuzzleLoad expectedLoad =
        loadPuzzleNumber(lines, static_cast<int>(sameDraw.below(100)) + 1, expected);
    require(load.error == expectedLoad.error && load.badToken == expectedLoad.badToken && drawn == expected,
            "loadPuzzle loads the drawn puzzle number");
    require(rng.seed() == sameDraw.seed(), "loadPuzzle makes exactly one draw");
    return 0;
}
