/*
 * Checks the board's logic: where cells lie in pixels, what the rule check and the candidate hint
 * do with a work field, how cells are spoken and found, and how a cell is revealed. Many tests run
 * a table of cases, with SCOPED_TRACE naming the one that fails. Cells of a grid are addressed by
 * column and row from 0, or by one index in reading order, while labels put the row letter first:
 * column 4, row 0 is A5. Where the code under test draws, a second generator with the same seed
 * shows what was drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "grid/cell_content.h"
#include "grid/grid_line.h"
#include "layout/board_geometry.h"
#include "rules/candidate_hint.h"
#include "rules/rule_check.h"
#include "solver/solver_commands.h"

namespace {

// Nine rows of nine digits in reading order. Tests below rely on it being a valid solution, and on
// A7 holding 9.
constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

CellGrid gridOf(const std::string& line) {
    return parseGridLine(line).value();
}

CellGrid filledWith(const std::string& text) {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        grid.setAt(i, text);
    return grid;
}

// --- geometry -------------------------------------------------------------------------------

TEST(BoardGeometry, OriginRoundsTowardZero) {
    // The origin is half of what the paint box has beyond the board's 432 pixels, cut toward zero.
    // Width 537 gives 105 / 2 = 52; width 431 gives -1 / 2 = 0 and height 429 gives -3 / 2 = -1,
    // where rounding down would give -1 and -2.
    struct Case {
        int width, height;
        PixelPoint origin;
    } const cases[] = {{537, 554, {52, 61}},
                       {432, 432, {0, 0}},
                       {431, 433, {0, 0}},
                       {430, 429, {-1, -1}},
                       {0, 1, {-216, -215}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(BoardGeometry(c.width, c.height).origin(), c.origin);
    }
}

TEST(BoardGeometry, CellOutlinesShareTheirEdges) {
    // Cells are 48 pixels apart but their outlines are 49 wide, so each border pixel belongs to
    // two neighbours. Column 8 starts at 52 + 8 * 48 = 436, and row 7 at 61 + 7 * 48 = 397.
    const BoardGeometry geometry(537, 554);
    EXPECT_EQ(geometry.cellOutline(0, 0), (PixelRect{52, 61, 49, 49}));
    EXPECT_EQ(geometry.cellOutline(8, 0), (PixelRect{436, 61, 49, 49}));
    EXPECT_EQ(geometry.cellOutline(2, 7), (PixelRect{148, 397, 49, 49}));
}

TEST(BoardGeometry, HitTestRoundsDown) {
    const BoardGeometry geometry(537, 554);
    // Selected cells count from 1, column first, and off the board the count goes on to 0, -1 or
    // 10. With the origin at 52, x = 51 is -1 pixel, which rounds down to column 0; cutting toward
    // zero would put it in column 1. At x = 4 it is -48, still column 0, and at x = 3 it is -49,
    // column -1.
    struct Case {
        const char* name;
        int x, y;
        SelectedCell cell;
    } const cases[] = {
        {"top-left pixel of A1", 52, 61, {1, 1}},
        {"last pixel of A1", 99, 108, {1, 1}},
        {"first pixel of B2", 100, 109, {2, 2}},
        {"bottom-right pixel of I9", 483, 492, {9, 9}},
        {"just right of the board", 52 + 432, 61, {10, 1}},
        {"just below the board", 52, 61 + 432, {1, 10}},
        {"one pixel left of the board", 51, 61, {0, 1}},
        {"47 pixels above the board", 52, 14, {1, 0}},
        {"48 pixels left of the board", 4, 61, {0, 1}},
        {"49 pixels left of the board", 3, 61, {-1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SelectedCell cell = geometry.hitTest(c.x, c.y);
        EXPECT_EQ(cell, c.cell);
        // onBoard() has to agree with the plain range test, including for the cells just outside.
        EXPECT_EQ(cell.onBoard(),
                  c.cell.column >= 1 && c.cell.column <= 9 && c.cell.row >= 1 && c.cell.row <= 9);
    }
}

TEST(BoardGeometry, PopupSitsBesideTheCellAndFitsThePaintBox) {
    const BoardGeometry standard(537, 554);
    // The popup is 137 wide and 41 high and starts at the cell's left edge, 36 pixels below its
    // top. For A9 that is x = 436; steps of 10 to the left go on until x + 137 is within 537,
    // which 396 is and 406 is not. In a box 528 wide, four steps reach 392 and end at 529, one
    // pixel too far, so a fifth leads to 382.
    struct Case {
        const char* name;
        BoardGeometry geometry;
        SelectedCell cell;
        PixelPoint position;
    } const cases[] = {
        {"A1", standard, {1, 1}, {52, 97}},
        {"I8: still fits", standard, {8, 9}, {388, 481}},
        {"A9: moved left four times by 10", standard, {9, 1}, {396, 97}},
        {"right edge may touch the paint box", BoardGeometry(530, 554), {9, 5}, {393, 289}},
        {"one pixel over moves it once more", BoardGeometry(528, 554), {9, 5}, {382, 289}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.geometry.popupPosition(c.cell, 137, 41), c.position);
    }
}

// --- rule check -----------------------------------------------------------------------------

TEST(RuleCheck, ReportsConflictSolvedOrNothing) {
    CellGrid withDoubleInRow = gridOf(kSolved);
    withDoubleInRow.setCell(0, 0, "9");  // row A then holds 9 twice
    CellGrid boxOnly;
    // A1 and B2 share neither row nor column, so the box is the one place where they clash.
    boxOnly.setCell(0, 0, "4");
    boxOnly.setCell(1, 1, "4");
    // Zeros fill the board as entries but are not reported as doubles, unlike the digits in the
    // cases below.
    CellGrid zeros = filledWith("0");
    zeros.setCell(4, 4, "0");
    // Two characters in a cell are candidates. If they counted as entries, every row would clash.
    CellGrid candidatesIgnored = filledWith("11");
    CellGrid blanksIgnored = filledWith(" ");
    CellGrid columnDouble;
    columnDouble.setCell(6, 0, "7");
    columnDouble.setCell(6, 8, "7");
    CellGrid threeInColumn;
    for (const int row : {0, 4, 8})
        threeInColumn.setCell(1, row, "5");
    CellGrid almost = gridOf(kSolved);
    almost.setCell(3, 3, " ");
    CellGrid wrongButValid = gridOf(kSolved);  // swap two digits' names everywhere: still a valid grid
    for (int i = 0; i < CellGrid::kCells; ++i) {
        // The else is needed: with two separate tests, a 1 just turned into 2 would be turned
        // back.
        if (wrongButValid.at(i) == "1")
            wrongButValid.setAt(i, "2");
        else if (wrongButValid.at(i) == "2")
            wrongButValid.setAt(i, "1");
    }
    struct Case {
        const char* name;
        CellGrid work;
        RuleVerdict verdict;
        const char* status;
        // Left empty by the cases without a conflict, where the check must name no place.
        const char* place = "";
    } const cases[] = {
        {"empty board", CellGrid(), RuleVerdict::open, ""},
        {"solved board", gridOf(kSolved), RuleVerdict::solved,
         "Gratulation! Sie haben das Sudoku-Rätsel gelöst!"},
        {"any valid full grid is congratulated", wrongButValid, RuleVerdict::solved,
         "Gratulation! Sie haben das Sudoku-Rätsel gelöst!"},
        {"one blank keeps it open", almost, RuleVerdict::open, ""},
        {"81 zeros are congratulated", zeros, RuleVerdict::solved,
         "Gratulation! Sie haben das Sudoku-Rätsel gelöst!"},
        {"candidate strings never count", candidatesIgnored, RuleVerdict::open, ""},
        {"blanks never count", blanksIgnored, RuleVerdict::open, ""},
        {"double in a row", withDoubleInRow, RuleVerdict::conflict, "Fehlerhafte Zahl im Arbeitsfeld!",
         "9 doppelt in Zeile A, A1 und A7"},
        {"double in a box only", boxOnly, RuleVerdict::conflict, "Fehlerhafte Zahl im Arbeitsfeld!",
         "4 doppelt in Block 1, A1 und B2"},
        {"double in a column only", columnDouble, RuleVerdict::conflict, "Fehlerhafte Zahl im Arbeitsfeld!",
         "7 doppelt in Spalte 7, A7 und I7"},
        {"three of a digit are all named", threeInColumn, RuleVerdict::conflict,
         "Fehlerhafte Zahl im Arbeitsfeld!", "5 doppelt in Spalte 2, A2, E2 und I2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RuleCheck check = checkRules(c.work);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.statusText, c.status);
        EXPECT_EQ(check.errorText, "");
        EXPECT_EQ(check.place, c.place);
        // The cells are those the place names, each holding the doubled digit.
        EXPECT_EQ(check.cells.empty(), check.verdict != RuleVerdict::conflict);
        for (const int cell : check.cells) {
            // The cells are indexes in reading order: 6 is column 6, row 0, so its label is A7.
            EXPECT_NE(std::string(c.place).find(cellLabel(cell % 9, cell / 9)), std::string::npos);
            // The place begins with the doubled digit, as in "9 doppelt in Zeile A", so its first
            // character is the entry expected in the cell.
            EXPECT_EQ(c.work.at(cell), std::string(c.place).substr(0, 1));
        }
    }
}

TEST(RuleCheck, TheEarHearsWhereTheCommittedCellClashes) {
    CellGrid work;
    work.setCell(0, 0, "9");  // A1 and A7 clash first in the check's order
    work.setCell(6, 0, "9");
    work.setCell(4, 4, "3");  // E5 clashes in its column with I5, and in its block with F6
    work.setCell(4, 8, "3");
    // F6 meets E5 in block 5 and nothing in its own row or column. I5 lies in another block, so it
    // clashes with E5 in the column alone.
    work.setCell(5, 5, "3");
    struct Case {
        const char* name;
        int column;
        int row;
        const char* place;
    } const cases[] = {
        {"a cell's row comes first", 6, 0, "9 doppelt in Zeile A, A1 und A7"},
        {"then its column", 4, 4, "3 doppelt in Spalte 5, E5 und I5"},
        {"then its block", 5, 5, "3 doppelt in Block 5, E5 und F6"},
        {"a cell without a clash keeps the check's place", 2, 2, "9 doppelt in Zeile A, A1 und A7"},
        {"an empty cell too", 8, 8, "9 doppelt in Zeile A, A1 und A7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh check for each case, because nameClashOfCell changes the place within the check
        // it is given.
        RuleCheck check = checkRules(work);
        nameClashOfCell(work, c.column, c.row, check);
        EXPECT_EQ(check.place, c.place);
        EXPECT_EQ(check.cells.size(), 2u);
    }
    // The verdict comes from an empty board, but the work field passed with it does hold a clash
    // at E5. The empty place shows that the verdict decides.
    RuleCheck open = checkRules(CellGrid());
    nameClashOfCell(work, 4, 4, open);
    EXPECT_EQ(open.place, "") << "only a conflict is named";
}

// The cases fix the order of the check: row A, then column 1, then row B. A row is read to its end
// before its doubles count, so 5, 5 and x in row A report the x, while the same doubles come
// before an x in row B.
TEST(RuleCheck, NonDigitEntryStopsTheCheckUnlessAConflictCameFirst) {
    struct Case {
        const char* name;
        // The texts are UTF-8: "ä" takes two bytes and the emoji four, yet each has to count as
        // one character. "xy" is two characters and therefore no entry.
        std::vector<std::tuple<int, int, std::string>> cells;  // column, row, text
        RuleVerdict verdict;
        std::string error;
    } const cases[] = {
        {"a letter", {{3, 3, "x"}}, RuleVerdict::notANumber, "'x' ist kein gültiger Integerwert"},
        {"an umlaut is one character",
         {{3, 3, "ä"}},
         RuleVerdict::notANumber,
         "'ä' ist kein gültiger Integerwert"},
        {"an emoji is one character",
         {{0, 8, "😀"}},
         RuleVerdict::notANumber,
         "'😀' ist kein gültiger Integerwert"},
        {"a sign alone", {{0, 0, "-"}}, RuleVerdict::notANumber, "'-' ist kein gültiger Integerwert"},
        {"letter in the same row as the double is reached first",
         {{0, 0, "5"}, {1, 0, "5"}, {8, 0, "x"}},
         RuleVerdict::notANumber,
         "'x' ist kein gültiger Integerwert"},
        {"double in row 0 comes before a letter in row 1",
         {{0, 0, "5"}, {1, 0, "5"}, {8, 1, "x"}},
         RuleVerdict::conflict,
         ""},
        {"column 0 is checked before row 1",
         {{0, 1, "5"}, {0, 2, "5"}, {8, 1, "x"}},
         RuleVerdict::conflict,
         ""},
        {"two characters are no entry", {{3, 3, "xy"}}, RuleVerdict::open, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CellGrid work;
        for (const auto& [column, row, text] : c.cells)
            work.setCell(column, row, text);
        const RuleCheck check = checkRules(work);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.errorText, c.error);
        // The status line belongs to a conflict; a character that is no number shows in the error
        // text instead.
        EXPECT_EQ(check.statusText,
                  c.verdict == RuleVerdict::conflict ? "Fehlerhafte Zahl im Arbeitsfeld!" : "");
    }
}

TEST(RuleCheck, GivensAnsweredComparesTextsExactly) {
    CellGrid task;
    task.setCell(2, 4, "7");
    task.setCell(8, 8, "1");
    struct Case {
        const char* name;
        const char* at24;
        const char* at88;
        bool answered;
    } const cases[] = {
        {"both right", "7", "1", true},         {"one missing", "7", "123456789", false},
        {"wrong digit", "6", "1", false},       {"trailing blank", "7 ", "1", false},
        {"candidate string", "7", "12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Candidates stay in the cells without a given, so a true result shows that those cells
        // are not compared.
        CellGrid work = filledWith("123456789");
        work.setCell(2, 4, c.at24);
        work.setCell(8, 8, c.at88);
        EXPECT_EQ(givensAnswered(task, work), c.answered);
    }
    EXPECT_TRUE(givensAnswered(CellGrid(), filledWith("x"))) << "no task: nothing to answer";
}

// --- candidate hint -------------------------------------------------------------------------

TEST(CandidateHint, FullCandidateBoardStaysAsItIs) {
    // With no entry on the board nothing is ruled out, so each cell gets all nine digits again.
    CellGrid work = filledWith("123456789");
    giveCandidateHint(work);
    EXPECT_EQ(work, filledWith("123456789"));
}

TEST(CandidateHint, OpenCellsGetFreshCandidatesAndEntriesStay) {
    CellGrid work;
    work.setCell(0, 0, "1");   // A1
    work.setCell(4, 0, "5");   // A5
    work.setCell(0, 4, "9");   // E1
    work.setCell(2, 2, "x");   // C3: an entry that rules nothing out
    work.setCell(1, 1, "0");   // B2: likewise
    work.setCell(8, 0, " ");   // A9: open
    work.setCell(3, 8, "12");  // I4: the player's own candidates are replaced
    giveCandidateHint(work);
    // An open cell keeps the digits that no entry in its row, column or box holds. B1 loses the 1
    // of A1 and the 9 of E1, leaving "2345678"; E5 loses the 5 of A5 and the 9 of E1, leaving
    // "1234678". I4 meets no entry, so its "12" grows to all nine.
    struct Case {
        int column, row;
        const char* text;
    } const cases[] = {
        {0, 0, "1"},       {2, 2, "x"},         {1, 1, "0"},       {8, 0, "2346789"},   {1, 0, "2346789"},
        {0, 1, "2345678"}, {3, 8, "123456789"}, {4, 4, "1234678"}, {8, 8, "123456789"}, {1, 4, "12345678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(work.cell(c.column, c.row), c.text) << c.column << "," << c.row;
}

TEST(CandidateHint, SingleCandidateBecomesAnEntryForLaterCells) {
    CellGrid work;
    // Column 1 of the board gets 1 to 8 from the top, so 9 is the one digit left for I1.
    for (int row = 0; row < 8; ++row)
        work.setCell(0, row, std::string(1, static_cast<char>('1' + row)));
    giveCandidateHint(work);
    EXPECT_EQ(work.cell(0, 8), "9");
    EXPECT_EQ(work.cell(1, 8), "123456") << "row I and the box of I1 lose the 9";
    // H3 stands above I1 but is visited after it, because the hint goes column by column. So it
    // already loses the 9, besides the 7 and 8 in its box.
    EXPECT_EQ(work.cell(2, 7), "123456");
    EXPECT_EQ(work.cell(4, 8), "12345678") << "row I loses the 9";
    EXPECT_EQ(work.cell(4, 7), "12345679") << "row H keeps it";
}

TEST(CandidateHint, OnlyVisitedLaterCellsSeeANewEntry) {
    // Column 1 holds 1 to 8 in rows 0 to 7, so I2 becomes "9"; column 0 is visited before it.
    CellGrid work;
    for (int row = 0; row < 8; ++row)
        work.setCell(1, row, std::string(1, static_cast<char>('1' + row)));
    giveCandidateHint(work);
    EXPECT_EQ(work.cell(1, 8), "9");
    // I1 loses the 7 and 8 of G2 and H2 in its box. It keeps the 9, since I2 lies in the next
    // column and is still open at that moment.
    EXPECT_EQ(work.cell(0, 8), "1234569") << "I1 was visited before I2 became 9";
    EXPECT_EQ(work.cell(2, 8), "123456") << "I3 comes after";
    EXPECT_EQ(work.cell(5, 8), "12345678");
}

TEST(CandidateHint, CellWithoutCandidatesKeepsItsText) {
    CellGrid work;
    // A2 to A9 hold 2 to 9, and the 1 set in B1 below shares A1's column and box, so all nine
    // digits are ruled out for A1.
    for (int column = 1; column < 9; ++column)
        work.setCell(column, 0, std::string(1, static_cast<char>('1' + column)));
    work.setCell(0, 1, "1");
    // Three kinds of open text, to show that the cell is left alone rather than cleared. The other
    // cells carry over from one round to the next; A1 alone is set anew.
    for (const char* before : {"", "12", " "}) {
        work.setCell(0, 0, before);
        giveCandidateHint(work);
        EXPECT_EQ(work.cell(0, 0), before);
    }
}

TEST(CandidateHint, DoubleDigitsAreNotReported) {
    // Both fives rule out the same digit, so A5 loses it once and the two entries stay as they
    // are.
    CellGrid work;
    work.setCell(0, 0, "5");
    work.setCell(8, 0, "5");
    giveCandidateHint(work);
    EXPECT_EQ(work.cell(4, 0), "12346789");
    EXPECT_EQ(work.cell(0, 0), "5");
}

// --- spoken cell names ---------------------------------------------------------------------

// The ear hears entries, and candidates whether or not the board draws them; the nine digits of
// an untouched cell read as "leer", as does anything without a digit 1 to 9.
TEST(SpokenCellName, SaysEntriesCandidatesOrLeer) {
    // One character is spoken as it stands, even 0 or x, except for the blank. Longer texts are
    // read through their digits 1 to 9, sorted and without repeats: "5215" becomes 1 2 5. That is
    // why "0" is spoken but "0a" is "leer".
    struct Case {
        const char* name;
        std::string text;
        std::string spoken;
    } const cases[] = {
        {"empty", "", "C5 leer"},
        {"a blank", " ", "C5 leer"},
        {"an entry", "7", "C5 7"},
        {"a zero", "0", "C5 0"},
        {"a letter", "x", "C5 x"},
        {"one character of two bytes", "\xC3\xA4", "C5 \xC3\xA4"},
        {"candidates in order, each once", "5215", "C5 Kandidaten 1 2 5"},
        {"the untouched nine of a new task", "123456789", "C5 leer"},
        {"all nine in any order and twice", "9876543211", "C5 leer"},
        {"eight of nine", "12345678", "C5 Kandidaten 1 2 3 4 5 6 7 8"},
        {"a digit and a blank is a candidate", "7 ", "C5 Kandidaten 7"},
        {"no digit 1 to 9", "0a", "C5 leer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellGrid work;
        work.setCell(4, 2, c.text);
        // The task grid is empty, so no name ends in "Aufgabe".
        EXPECT_EQ(spokenCellName(CellGrid(), work, 4, 2), c.spoken);
    }
}

TEST(SpokenCellName, GivensSayAufgabeWhateverTheyHold) {
    // The ending follows the task grid and the spoken text the work field. A1 has the given 3 but
    // an empty work cell, so the name must not tell the 3.
    CellGrid task, work;
    task.setCell(0, 0, "3");
    task.setCell(8, 8, "9");
    work.setCell(8, 8, "9");
    work.setCell(0, 8, "9");
    EXPECT_EQ(spokenCellName(task, work, 0, 0), "A1 leer, Aufgabe");
    EXPECT_EQ(spokenCellName(task, work, 8, 8), "I9 9, Aufgabe");
    EXPECT_EQ(spokenCellName(task, work, 0, 8), "I1 9") << "the label reads row letter, column digit";
}

// Open is what the ear hears as "leer" or as candidates; F8 and Shift+F8 walk the open cells in
// reading order and go round the board's ends.
TEST(NextOpenCell, WalksTheOpenCellsInReadingOrderAndGoesRound) {
    CellGrid work = filledWith("5");
    // Turns a label into an index: the letter gives the row and the digit the column, so C7 is 2 *
    // 9 + 6 = 24.
    for (const char* label : {"A3", "C7", "I9"})
        work.setAt((label[0] - 'A') * 9 + label[1] - '1', "");
    work.setAt(40, "12");  // E5 with candidates
    work.setAt(41, " ");   // E6, a blank
    work.setAt(42, "x");   // E7, an entry though no digit
    // The indexes follow the labels: 2 is A3, 24 is C7, 40 to 42 are E5 to E7 and 80 is I9. The
    // search starts beyond `from`, so an open starting cell is not found at once.
    struct Case {
        const char* name;
        int from;
        bool forward;
        int found;
    } const cases[] = {
        {"forward from A1", 0, true, 2},
        {"an open cell itself is passed", 2, true, 24},
        {"candidates are open", 24, true, 40},
        {"a blank is open", 40, true, 41},
        {"an entry that is no digit is not", 41, true, 80},
        {"round past I9", 80, true, 2},
        {"back from A3 round to I9", 2, false, 80},
        {"back from E7", 42, false, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextOpenCell(work, c.from, c.forward), c.found);
    }
    const CellGrid full = filledWith("5");
    EXPECT_EQ(nextOpenCell(full, 10, true), -1) << "no open cell";
    // The search tries the starting cell last, after a full round, so a single open cell leads
    // back to itself in both directions.
    CellGrid one = full;
    one.setAt(10, "");
    EXPECT_EQ(nextOpenCell(one, 10, true), 10) << "the one open cell is found from itself";
    EXPECT_EQ(nextOpenCell(one, 10, false), 10);
}

// Bit d stands for digit d, and bit 0 stays unset. A repeated digit sets its bit once, so "919"
// gives bits 1 and 9.
TEST(CandidateDigitBits, CountsDigitsOneToNineOnly) {
    EXPECT_EQ(candidateDigitBits(""), 0u);
    EXPECT_EQ(candidateDigitBits("0x "), 0u);
    EXPECT_EQ(candidateDigitBits("919"), (1u << 1) | (1u << 9));
}

// --- reveal ---------------------------------------------------------------------------------

TEST(RevealOneCell, CopiesTheFirstDrawnDifferingCell) {
    const CellGrid fill = gridOf(kSolved);
    CellGrid work = fill;
    // Runs ahead with the same seed to learn which cell the first attempt will hit. The column
    // must be drawn before the row, as the reveal does it.
    Lcg probe(42);
    const int column = static_cast<int>(probe.below(9));
    const int row = static_cast<int>(probe.below(9));
    work.setCell(column, row, "123456789");
    // A second cell that differs, four columns on in the same row, so that revealing more than one
    // cell would show.
    work.setCell((column + 4) % 9, row, "");
    Lcg rng(42);
    EXPECT_TRUE(revealOneCell(fill, work, rng));
    EXPECT_EQ(work.cell(column, row), fill.cell(column, row));
    EXPECT_EQ(work.cell((column + 4) % 9, row), "") << "only one cell per reveal";
    // Equal seeds mean equal numbers of draws, so the reveal stopped right after its first
    // attempt.
    EXPECT_EQ(rng.seed(), probe.seed()) << "two draws for a first-attempt hit";
}

TEST(RevealOneCell, GivesUpAfter101Attempts) {
    const CellGrid fill = gridOf(kSolved);
    // The work field equals the solution, so no attempt can find a cell to reveal.
    CellGrid work = fill;
    Lcg rng(7);
    EXPECT_FALSE(revealOneCell(fill, work, rng));
    EXPECT_EQ(work, fill);
    Lcg expected(7);
    // Each attempt draws a column and a row, so giving up costs 202 draws. Another limit would
    // leave the generator at another seed.
    for (int i = 0; i < 2 * 101; ++i)
        expected.below(9);
    EXPECT_EQ(rng.seed(), expected.seed());
}

}  // namespace
