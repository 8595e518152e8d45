// What a screen reader is given to say: riddles for the ear, rows, columns and blocks summed up,
// and the short announcements after each command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/cell_index.h"
#include "grid/grid_line.h"
#include "speech/spoken_results.h"
#include "speech/spoken_riddle.h"
#include "speech/spoken_units.h"

namespace {

constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

CellGrid filledWith(const std::string& text) {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        grid.setAt(i, text);
    return grid;
}

}  // namespace

// Riddles of the catalogue and of the generator, each showing one sign a synthesizer would skip
// or misread.
TEST(SpokenRiddle, SpellsOutTheSignsInGerman) {
    struct Case {
        const char* riddle;
        const char* spoken;
    } const cases[] = {
        {"35 - 3² - 5²", "35 minus 3 hoch 2 minus 5 hoch 2"},
        {"3³ - 5²", "3 hoch 3 minus 5 hoch 2"},
        {"|24 - 32| + 1", "Betrag von 24 minus 32 plus 1"},
        {"||9 - 16| -2|", "Betrag von Betrag von 9 minus 16 minus 2"},
        {"|5 + (-3) · 4|", "Betrag von 5 plus Klammer auf minus 3 Klammer zu mal 4"},
        {"Kotangens von PI/4", "Kotangens von Pi geteilt durch 4"},
        {"Erste Dezimalziffer von Pi", "Erste Dezimalziffer von Pi"},
        {"Radius des Kreises mit einem Umfang 6 PI", "Radius des Kreises mit einem Umfang 6 Pi"},
        {"Zweite Dezimalstelle von Wurzel aus 2", "Zweite Dezimalstelle von Wurzel aus 2"},
        {"345 : 69", "345 geteilt durch 69"},
        {"Zähler des vollständig gekürzten Bruchs 12 / 30",
         "Zähler des vollständig gekürzten Bruchs 12 geteilt durch 30"},
        {"512 - 507", "512 minus 507"},
        {"Ziffer, auf die 7^8 endet", "Ziffer, auf die 7 hoch 8 endet"},
        {"Erste Ziffer von 5!", "Erste Ziffer von 5 Fakultät"},
        {"2 cos 60°", "2 cos 60 Grad"},
        {"Nullstelle von y = -x + 2", "Nullstelle von y gleich minus x plus 2"},
        {"(x²-2xy+y²) / (2x-2y) mit x = 6 und y = 2",
         "Klammer auf x hoch 2 minus 2xy plus y hoch 2 Klammer zu geteilt durch Klammer auf 2x minus 2y "
         "Klammer zu mit x gleich 6 und y gleich 2"},
        {"Zinsen bei 1,5 % Zinssatz und 200 Grundwert", "Zinsen bei 1,5 Prozent Zinssatz und 200 Grundwert"},
        {"0,9 + 0,09 + ...", "0,9 plus 0,09 plus und so weiter"},
        {"Größte einstellige Fibonacci-Zahl", "Größte einstellige Fibonacci-Zahl"},
        {"  1/2  +  1/3 ", "1 geteilt durch 2 plus 1 geteilt durch 3"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.riddle);
        EXPECT_EQ(spokenRiddle(c.riddle), c.spoken);
    }
}

TEST(SpokenRiddle, RiddleOfACellComesFromItsLine) {
    const std::vector<std::string> lines{"Aufgaben", "A2 : 3³ - 5²", "B1 : |7 - 9|", "B11 : no cell"};
    EXPECT_EQ(riddleOfCell(lines, 1, 0), "3³ - 5²");
    EXPECT_EQ(riddleOfCell(lines, 0, 1), "|7 - 9|");
    EXPECT_EQ(riddleOfCell(lines, 0, 0), std::nullopt) << "A1 hides no riddle";
    EXPECT_EQ(riddleOfCell({}, 0, 1), std::nullopt);
}

TEST(SpokenUnits, NamesRowsColumnsAndBlocks) {
    EXPECT_EQ(rowName(0), "Zeile A");
    EXPECT_EQ(rowName(8), "Zeile I");
    EXPECT_EQ(columnName(0), "Spalte 1");
    EXPECT_EQ(blockName(4), "Block 5");
    EXPECT_EQ(boxOf(0, 0), 0);
    EXPECT_EQ(boxOf(8, 0), 2) << "blocks count along the top row first";
    EXPECT_EQ(boxOf(0, 8), 6);
    EXPECT_EQ(boxOf(4, 5), 4);
}

TEST(SpokenUnits, SaysPlacedMissingAndDoubleDigits) {
    CellGrid work = filledWith("123456789");  // untouched: nothing placed
    work.setCell(0, 0, "5");
    work.setCell(3, 0, "7");
    work.setCell(8, 0, "5");
    work.setCell(1, 1, "1");
    work.setCell(2, 2, "x");   // an entry that is no digit is not placed
    work.setCell(0, 4, "35");  // candidates are not placed
    const CellGrid solved = parseGridLine(kSolved).value();
    struct Case {
        const char* name;
        const CellGrid& work;
        UnitKind kind;
        int index;
        const char* spoken;
    } const cases[] = {
        {"a row with a double", work, UnitKind::row, 0,
         "Zeile A: gesetzt 5 7; fehlen 1 2 3 4 6 8 9; doppelt 5"},
        {"a column", work, UnitKind::column, 0, "Spalte 1: gesetzt 5; fehlen 1 2 3 4 6 7 8 9"},
        {"a block", work, UnitKind::block, 0, "Block 1: gesetzt 1 5; fehlen 2 3 4 6 7 8 9"},
        {"an empty block", work, UnitKind::block, 8, "Block 9: nichts gesetzt"},
        {"a full row", solved, UnitKind::row, 8, "Zeile I: gesetzt 1 2 3 4 5 6 7 8 9; vollständig"},
        {"the last block", solved, UnitKind::block, 8, "Block 9: gesetzt 1 2 3 4 5 6 7 8 9; vollständig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spokenUnit(c.work, c.kind, c.index), c.spoken);
    }
}

TEST(SpokenResults, AnnouncesWhatACommandChanged) {
    const CellGrid fresh = filledWith("123456789");
    CellGrid entered = fresh;
    entered.setCell(1, 1, "5");
    CellGrid candidates = fresh;
    candidates.setCell(1, 1, "125");
    CellGrid cleared = entered;
    cleared.setCell(1, 1, "");
    CellGrid two = entered;
    two.setCell(6, 2, "7");
    const CellGrid solved = parseGridLine(kSolved).value();
    struct Case {
        const char* name;
        std::string spoken;
        const char* expected;
    } const cases[] = {
        {"a committed entry", spokenCellResult(entered, 1, 1), "B2 5"},
        {"committed candidates", spokenCellResult(candidates, 1, 1), "B2 Kandidaten 1 2 5"},
        {"a cleared cell", spokenCellResult(cleared, 1, 1), "B2 leer"},
        {"an untouched cell", spokenCellResult(fresh, 1, 1), "B2 leer"},
        {"undo of an entry", spokenUndo(differingCells(entered, fresh), fresh), "Rückgängig: B2 leer"},
        {"redo of an entry", spokenRedo(differingCells(fresh, entered), entered), "Wiederholen: B2 5"},
        {"cells row by row", spokenRedo(differingCells(fresh, two), two), "Wiederholen: B2 5, C7 7"},
        {"many cells as a count", spokenSolve(differingCells(fresh, solved), solved),
         "Problem lösen: 81 Felder"},
        {"a reveal", spokenReveal(differingCells(fresh, entered), entered), "Feld ausfüllen: B2 5"},
        {"a hint that changed nothing", spokenCandidateHint(differingCells(fresh, fresh), fresh),
         "Hilfe geben: nichts geändert"},
        {"a new task", spokenNewTask(solved), "Neue Aufgabe: 81 Rätsel"},
        {"a task without givens", spokenNewTask(CellGrid()), "Neue Aufgabe: 0 Rätsel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.spoken, c.expected);
    }
}

TEST(SpokenResults, RuleCheckNamesTheConflictsPlace) {
    CellGrid work;
    work.setCell(2, 0, "8");
    work.setCell(7, 0, "8");
    EXPECT_EQ(spokenRuleCheck(checkRules(work)), "Fehlerhafte Zahl im Arbeitsfeld! 8 doppelt in Zeile A");
    const CellGrid solved = parseGridLine(kSolved).value();
    EXPECT_EQ(spokenRuleCheck(checkRules(solved)), "Gratulation! Sie haben das Sudoku-Rätsel gelöst!");
    EXPECT_EQ(spokenRuleCheck(checkRules(CellGrid())), "") << "an open board leaves the status line empty";
}
