#include "logic/hint_stages.h"

#include <gtest/gtest.h>

#include "grid/grid_line.h"
#include "logic/solution.h"
#include "logic/techniques.h"
#include "solver/search.h"
#include "task/catalogue.h"
#include "tests/support/level_grids.h"

namespace {

CellGrid gridOf(const std::string& line) {
    return *parseGridLine(line);
}

const CellGrid kNoTask;
const std::string kNakedPairFirst =
    "845132796397586142216.4.853924815367683274519751...42843...1..5172.5...456.4....1";

TEST(HintText, WithoutATask) {
    std::string repeated(81, '.');
    repeated[0] = repeated[8] = '4';
    struct Case {
        const char* name;
        std::string work;
        const char* text;
    } cases[] = {
        {"empty board", std::string(81, '.'), " Tipp: Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen."},
        {"repeated digit", repeated, " Tipp: Das Arbeitsfeld enthält Fehler."},
        {"solved", "235746918184932675697185243823674159571293486946851327719328564352467891468519732",
         " Tipp: Alles gelöst."},

    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int stage = 1; stage <= 3; ++stage)
            EXPECT_EQ(hintText(kNoTask, gridOf(c.work), stage), c.text);
    }
}

TEST(HintText, StagesNameTheUnitThenTheTechniqueThenTheCellUpToLevelFour) {
    struct Case {
        const char* name;
        std::string work;
        const char* stages[3];
    } cases[] = {
        {"placing technique",
         "7358642914692175832185397461739584625864231799..17635865.39.81.89.74.63.3..68.92.",
         {" Tipp: Schau auf Spalte 2.", " Tipp: versteckter Einer in Spalte 2.", " Tipp: F2 = 2."}},
        {"naked single",
         "85.42...339.51...447.63...5213986457947153286568274139634892571189745362725361948",
         {" Tipp: Schau auf Feld B8.", " Tipp: nackter Einer in Feld B8.", " Tipp: B8 = 2."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's candidate strings in open cells change nothing.
        CellGrid work = gridOf(c.work);
        for (int i = 0; i < CellGrid::kCells; ++i)
            if (work.at(i).empty()) work.setAt(i, "19");
        for (int stage = 1; stage <= 3; ++stage)
            EXPECT_EQ(hintText(kNoTask, work, stage), c.stages[stage - 1]);
    }
}

class TaskHintTest : public ::testing::Test {
protected:
    TaskHintTest() {
        loadPuzzleNumber(puzzleCatalogue(), 1, task);
        solution = task;
        NullSearchHost quiet;
        search(solution, SearchParams::solveProblem(), quiet);
        for (int i = 0; i < CellGrid::kCells; ++i)
            work.setAt(i, "123456789");
    }
    void answerGivens() {
        for (int i = 0; i < CellGrid::kCells; ++i)
            if (!task.at(i).empty()) work.setAt(i, task.at(i));
    }
    std::string wrongDigitAt(int column, int row) const {
        return solution.cell(column, row) == "1" ? "2" : "1";
    }

    CellGrid task, solution, work;
};

TEST_F(TaskHintTest, CountsTheRiddlesStillOpen) {
    int givens = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        givens += !task.at(i).empty();
    EXPECT_EQ(hintText(task, work, 1), " Tipp: Noch " + std::to_string(givens) + " Rätsel offen.");
    // A1 and I9 hold givens; an answer that is no digit leaves the riddle open.
    ASSERT_FALSE(task.cell(0, 0).empty() || task.cell(8, 8).empty());
    answerGivens();
    work.setCell(8, 8, "x");
    work.setCell(0, 0, " ");
    EXPECT_EQ(hintText(task, work, 1), " Tipp: Noch 2 Rätsel offen.");
}

TEST_F(TaskHintTest, NamesTheFirstWrongDigitInReadingOrder) {
    answerGivens();
    // B7 comes before C2 in reading order, though C2 comes first column by column.
    ASSERT_TRUE(task.cell(6, 1).empty() && task.cell(1, 2).empty());
    for (const auto& [column, row] : {std::pair{6, 1}, std::pair{1, 2}})
        work.setCell(column, row, wrongDigitAt(column, row));
    EXPECT_EQ(hintText(task, work, 2), " Tipp: In B7 steht eine falsche Zahl.");
}

TEST_F(TaskHintTest, GivesStagesOnceTheGivensAreAnswered) {
    answerGivens();
    EXPECT_EQ(hintText(task, work, 1).rfind(" Tipp: Schau auf ", 0), 0u);
    EXPECT_EQ(hintText(task, solution, 1), " Tipp: Alles gelöst.");
}

TEST(HintStages, OnePressOneStageUntilTheBoardChanges) {
    HintStages stages;
    CellGrid work = gridOf(kNakedPairFirst);
    const std::string first = " Tipp: Schau auf Block 2 (oben Mitte).";
    const std::string second = " Tipp: nacktes Paar 2/9 in Zeile I: I5 und I7.";
    EXPECT_EQ(stages.press(kNoTask, work).text, first);
    EXPECT_EQ(stages.press(kNoTask, work).text, second);
    EXPECT_EQ(stages.press(kNoTask, work).text, " Tipp: Damit fällt die 9 in I3 und I6 weg.");
    EXPECT_EQ(stages.press(kNoTask, work).text, " Tipp: C4 = 9.");
    EXPECT_EQ(stages.press(kNoTask, work).text, " Tipp: C4 = 9.");
    // A candidate string is a change too.
    work.setCell(5, 2, "17");
    EXPECT_EQ(stages.press(kNoTask, work).text, first);
    EXPECT_EQ(stages.press(kNoTask, work).text, second);
    // So is a new task, with the same work field: here one whose givens are the board's digits.
    CellGrid task = work;
    task.setCell(5, 2, "");
    EXPECT_EQ(stages.press(task, work).text, first);
}

// One level of each kind: its texts stage by stage, and what each stage marks on the board.
TEST(HintSteps, NameThePatternWhatItRemovesAndTheCell) {
    using logic::MarkingKind;
    const auto cells = [](std::initializer_list<const char*> names) {
        std::vector<int> numbers;
        for (const char* name : names)
            numbers.push_back((name[0] - 'A') * 9 + name[1] - '1');
        return numbers;
    };
    const auto digits = [](std::initializer_list<int> list) {
        logic::DigitMask mask = 0;
        for (const int digit : list)
            mask |= static_cast<logic::DigitMask>(1u << digit);
        return mask;
    };
    const std::vector<int> block2 = cells({"A4", "A5", "A6", "B4", "B5", "B6", "C4", "C5", "C6"});
    struct Case {
        int level;
        std::vector<HintStep> steps;
    } cases[] = {
        {3,
         {{" Tipp: Schau auf Spalte 2.",
           {MarkingKind::unit, cells({"A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2", "I2"}), 0}},
          {" Tipp: versteckter Einer in Spalte 2.",
           {MarkingKind::pattern, cells({"A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2", "I2"}), 0}},
          {" Tipp: F2 = 2.", {MarkingKind::target, cells({"F2"}), digits({2})}}}},
        {6,
         {{" Tipp: Schau auf Block 2 (oben Mitte).", {MarkingKind::unit, block2, 0}},
          {" Tipp: nacktes Paar 2/9 in Zeile I: I5 und I7.",
           {MarkingKind::pattern, cells({"I5", "I7"}), digits({2, 9})}},
          {" Tipp: Damit fällt die 9 in I3 und I6 weg.",
           {MarkingKind::removal, cells({"I3", "I6"}), digits({9})}},
          {" Tipp: C4 = 9.", {MarkingKind::target, cells({"C4"}), digits({9})}}}},
        {7,
         {{" Tipp: Schau auf Block 3 (oben rechts).",
           {MarkingKind::unit, cells({"A7", "A8", "A9", "B7", "B8", "B9", "C7", "C8", "C9"}), 0}},
          {" Tipp: verstecktes Paar 1/4 in Zeile A: A3 und A4.",
           {MarkingKind::pattern, cells({"A3", "A4"}), digits({1, 4})}},
          {" Tipp: Damit bleiben in A3 und A4 nur 1/4.",
           {MarkingKind::removal, cells({"A3", "A4"}), digits({6, 8})}},
          {" Tipp: A7 = 6.", {MarkingKind::target, cells({"A7"}), digits({6})}}}},
        {10,
         {{" Tipp: Schau auf Block 2 (oben Mitte).", {MarkingKind::unit, block2, 0}},
          {" Tipp: X-Wing auf der 5: Zeilen F und I, Spalten 6 und 8.",
           {MarkingKind::pattern, cells({"F6", "F8", "I6", "I8"}), digits({5})}},
          {" Tipp: Damit fällt die 5 in B6, D6 und D8 weg.",
           {MarkingKind::removal, cells({"B6", "D6", "D8"}), digits({5})}},
          {" Tipp: B4 = 5.", {MarkingKind::target, cells({"B4"}), digits({5})}}}},
        {logic::kXYWing,
         {{" Tipp: Schau auf Block 4 (Mitte links).",
           {MarkingKind::unit, cells({"D1", "D2", "D3", "E1", "E2", "E3", "F1", "F2", "F3"}), 0}},
          {" Tipp: XY-Wing: Angel E2, Flügel A2 und F3.",
           {MarkingKind::pattern, cells({"E2", "A2", "F3"}), digits({7})}},
          {" Tipp: Damit fällt die 7 in A3 weg.", {MarkingKind::removal, cells({"A3"}), digits({7})}},
          {" Tipp: F3 = 7.", {MarkingKind::target, cells({"F3"}), digits({7})}}}},
        {logic::kXYChain,
         {{" Tipp: Schau auf Block 1 (oben links).",
           {MarkingKind::unit, cells({"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"}), 0}},
          {" Tipp: XY-Kette auf der 7 von C8 nach D7 (5 Felder).",
           {MarkingKind::pattern, cells({"C8", "C4", "C3", "D3", "D7"}), digits({7})}},
          {" Tipp: Damit fällt die 7 in B7 weg.", {MarkingKind::removal, cells({"B7"}), digits({7})}},
          {" Tipp: A1 = 3.", {MarkingKind::target, cells({"A1"}), digits({3})}}}},
        // Where only trying helps: a cell with the fewest candidates, then the solution's digit there.
        {logic::kGuessing,
         {{" Tipp: Probiere in A2: 2 oder 4.", {MarkingKind::pattern, cells({"A2"}), digits({2, 4})}},
          {" Tipp: A2 = 4.", {MarkingKind::target, cells({"A2"}), digits({4})}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::vector<HintStep> steps = hintSteps(kNoTask, gridOf(levelGrid(c.level).grid));
        ASSERT_EQ(steps.size(), c.steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].text, c.steps[i].text);
            EXPECT_TRUE(steps[i].marking == c.steps[i].marking) << "stage " << i + 1;
        }
    }
}

TEST(HintSteps, EveryTextOfEveryLevelFitsTheStatusLine) {
    // The window test measures the longest forms; here every text of the fixtures stays within them.
    for (const LevelGrid& level : levelGrids())
        for (const HintStep& step : hintSteps(kNoTask, gridOf(level.grid)))
            EXPECT_LE(step.text.size() - std::count_if(step.text.begin(), step.text.end(),
                                                       [](char byte) { return (byte & 0xC0) == 0x80; }),
                      58u)
                << step.text;
}

TEST(HintSteps, ProbierenPointsAtTheFirstCellWithTheFewestCandidates) {
    // A lone 1 in A1: every open cell of its row, column and box holds 8 candidates, the rest 9;
    // A2 comes first in reading order. The digit is the one of the first solution.
    std::string work(81, '.');
    work[0] = '1';
    const std::vector<HintStep> steps = hintSteps(kNoTask, gridOf(work));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].text, " Tipp: Probiere in A2: 2, 3, 4, 5, 6, 7, 8 oder 9.");
    const std::optional<logic::LogicGrid> solution = logic::solveGrid(logic::readLogicGrid(gridOf(work)));
    ASSERT_TRUE(solution);
    EXPECT_EQ(steps[1].text, " Tipp: A2 = " + std::to_string(solution->digits[1]) + ".");
}

TEST(HintSteps, AWorkFieldWithoutASolutionIsNamedBroken) {
    // No digit repeats, and the logical path would place digits for many steps before it halts.
    const std::string broken =
        "2.3.691.....238....6...4......4.37.1.7.1528494.9...52...8.253.....3........68..5.";
    const std::vector<HintStep> steps = hintSteps(kNoTask, gridOf(broken));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].text, " Tipp: Das Arbeitsfeld hat keine Lösung – eine Zahl ist falsch.");
    EXPECT_TRUE(steps[0].marking.empty());
}

}  // namespace
