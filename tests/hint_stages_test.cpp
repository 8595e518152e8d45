#include "logic/hint_stages.h"

#include <gtest/gtest.h>

#include "grid/grid_line.h"
#include "solver/search.h"
#include "task/catalogue.h"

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

TEST(HintText, StagesNameTheUnitThenTheTechniqueThenTheCell) {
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
        {"removing technique",
         kNakedPairFirst,
         {" Tipp: Schau auf Block 2.", " Tipp: nacktes Paar hilft (Block 2).", " Tipp: C4 = 9."}},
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
    EXPECT_EQ(stages.press(kNoTask, work), " Tipp: Schau auf Block 2.");
    EXPECT_EQ(stages.press(kNoTask, work), " Tipp: nacktes Paar hilft (Block 2).");
    EXPECT_EQ(stages.press(kNoTask, work), " Tipp: C4 = 9.");
    EXPECT_EQ(stages.press(kNoTask, work), " Tipp: C4 = 9.");
    // A candidate string is a change too.
    work.setCell(5, 2, "17");
    EXPECT_EQ(stages.press(kNoTask, work), " Tipp: Schau auf Block 2.");
    EXPECT_EQ(stages.press(kNoTask, work), " Tipp: nacktes Paar hilft (Block 2).");
    // So is a new task, with the same work field: here one whose givens are the board's digits.
    CellGrid task = work;
    task.setCell(5, 2, "");
    EXPECT_EQ(stages.press(task, work), " Tipp: Schau auf Block 2.");
}

}  // namespace
