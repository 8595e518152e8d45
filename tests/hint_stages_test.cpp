#include "logic/hint_stages.h"

#include <gtest/gtest.h>

#include "grid/grid_line.h"
#include "grid/text.h"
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
        {"empty board", std::string(81, '.'), " Tipp: Zuerst Neue Aufgabe wählen oder ein Rätsel eintippen."},
        {"repeated digit", repeated, " Tipp: Das Arbeitsfeld enthält Fehler."},
        {"solved", "235746918184932675697185243823674159571293486946851327719328564352467891468519732",
         " Tipp: Alles gelöst."},

    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int stage = 1; stage <= 3; ++stage)
            EXPECT_EQ(hintText(kNoTask, gridOf(c.work), stage), c.text);
    }
    // The status line names the button as it is captioned; the ear hears no quote marks.
    EXPECT_EQ(hintSteps(kNoTask, gridOf(std::string(81, '.')))[0].brief,
              " Tipp: Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen.");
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
        for (int stage = 1; stage <= 3; ++stage)
            EXPECT_EQ(hintText(kNoTask, gridOf(c.work), stage), c.stages[stage - 1]);
    }
}

// The open cells with the candidates "Hilfe geben" writes.
CellGrid withCandidates(const CellGrid& work) {
    CellGrid shown = work;
    const logic::LogicGrid grid = logic::readLogicGrid(work);
    for (int cell = 0; cell < logic::kCells; ++cell) {
        if (grid.digits[cell] != 0) continue;
        std::string text;
        for (int digit = 1; digit <= 9; ++digit)
            if (grid.candidates[cell] >> digit & 1u) text += std::to_string(digit);
        shown.setCell(logic::columnOf(cell), logic::rowOf(cell), text);
    }
    return shown;
}

void strike(CellGrid& work, const char* cell, char digit) {
    std::string text = work.cell(cell[1] - '1', cell[0] - 'A');
    text.erase(std::remove(text.begin(), text.end(), digit), text.end());
    work.setCell(cell[1] - '1', cell[0] - 'A', text);
}

// The hint reasons from the candidates the board shows: where the player has struck what an easier
// pattern takes away, it does not name that pattern again; where the player struck the solution's
// digit, it names that cell first.
TEST(HintSteps, ReasonFromThePlayersCandidates) {
    const CellGrid plain = gridOf(levelGrid(logic::kSwordfish).grid);
    CellGrid work = withCandidates(plain);
    EXPECT_EQ(hintSteps(kNoTask, work), hintSteps(kNoTask, plain));
    EXPECT_EQ(hintText(kNoTask, work, 1), " Tipp: Erst fällt mit leichteren Mustern die 1 in C4 und H4 weg.");
    strike(work, "C4", '1');
    strike(work, "H4", '1');
    EXPECT_EQ(hintText(kNoTask, work, 1), " Tipp: Schau auf die 1 in Zeile C.");
    EXPECT_EQ(hintText(kNoTask, work, 2),
              " Tipp: Swordfish auf der 1, Zeilen C, E und H, Spalten 1, 3 und 6.");
    EXPECT_EQ(hintText(kNoTask, work, 4), " Tipp: F3 = 9, in F3 bleibt nur die 9.");
    // A1 shows several candidates; without its solution's digit the candidates hold no solution.
    ASSERT_GE(work.cell(0, 0).size(), 3u);
    const logic::LogicGrid solution = *logic::solveGrid(logic::readLogicGrid(plain));
    strike(work, "A1", static_cast<char>('0' + solution.digits[0]));
    const std::vector<HintStep> steps = hintSteps(kNoTask, work);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].text, " Tipp: In A1 fehlt ein nötiger Kandidat.");
    EXPECT_EQ(steps[0].marking.cells, std::vector<int>{0});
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
    const std::string first = " Tipp: Schau auf Zeile I.";
    const std::string second = " Tipp: nacktes Paar 2 und 9 in Zeile I, Felder I5 und I7.";
    EXPECT_EQ(stages.press(kNoTask, work).text, first);
    const HintStep pair = stages.press(kNoTask, work);
    EXPECT_EQ(pair.text, second);
    EXPECT_EQ(pair.brief, " Tipp: nacktes Paar 2/9 in Zeile I: I5 und I7.");
    EXPECT_EQ(stages.press(kNoTask, work).text, " Tipp: Damit fällt die 9 in I3 und I6 weg.");
    const std::string last = " Tipp: G3 = 9, in Block 7 unten links bleibt für die 9 nur G3.";
    EXPECT_EQ(stages.press(kNoTask, work).text, last);
    EXPECT_EQ(stages.press(kNoTask, work).text, last);
    // A candidate string is a change too, even one that leaves the hint as it was.
    work.setCell(5, 2, "123456789");
    EXPECT_EQ(stages.press(kNoTask, work).text, first);
    EXPECT_EQ(stages.press(kNoTask, work).text, second);
    // So is a new task, with the same work field: here one whose givens are the board's digits.
    CellGrid task = work;
    task.setCell(5, 2, "");
    EXPECT_EQ(stages.press(task, work).text, first);
}

// One level of each kind: its texts stage by stage, and what each stage marks on the board. A removing
// hint names every removal the easier patterns must make first ("Erst") and after its own ("Dann"),
// folded into a stage or two, and says at the end why the cell is a single.
TEST(HintSteps, NameEachPatternWhatItRemovesAndWhyTheCellFollows) {
    using logic::MarkingKind;
    const auto cells = [](const std::string& names) {
        std::vector<int> numbers;
        for (std::size_t i = 0; i + 1 < names.size(); i += 3)
            numbers.push_back((names[i] - 'A') * 9 + names[i + 1] - '1');
        return numbers;
    };
    const auto digits = [](std::initializer_list<int> list) {
        logic::DigitMask mask = 0;
        for (const int digit : list)
            mask |= static_cast<logic::DigitMask>(1u << digit);
        return mask;
    };
    struct Stage {
        const char* text;
        MarkingKind kind;
        std::string cells;
        logic::DigitMask digits;
    };
    const MarkingKind unit = MarkingKind::unit, pattern = MarkingKind::pattern,
                      removal = MarkingKind::removal, target = MarkingKind::target;
    struct Case {
        int level;
        std::vector<Stage> stages;
    } cases[] = {
        {3,
         {{" Tipp: Schau auf Spalte 2.", unit, "A2 B2 C2 D2 E2 F2 G2 H2 I2", 0},
          {" Tipp: versteckter Einer in Spalte 2.", pattern, "A2 B2 C2 D2 E2 F2 G2 H2 I2", 0},
          {" Tipp: F2 = 2.", target, "F2", digits({2})}}},
        {6,
         {{" Tipp: Schau auf Zeile I.", unit, "I1 I2 I3 I4 I5 I6 I7 I8 I9", 0},
          {" Tipp: nacktes Paar 2 und 9 in Zeile I, Felder I5 und I7.", pattern, "I5 I7", digits({2, 9})},
          {" Tipp: Damit fällt die 9 in I3 und I6 weg.", removal, "I3 I6", digits({9})},
          {" Tipp: G3 = 9, in Block 7 unten links bleibt für die 9 nur G3.", target, "G3", digits({9})}}},
        {7,
         {{" Tipp: Schau auf Zeile A.", unit, "A1 A2 A3 A4 A5 A6 A7 A8 A9", 0},
          {" Tipp: verstecktes Paar 1 und 4 in Zeile A, Felder A3 und A4.", pattern, "A3 A4", digits({1, 4})},
          {" Tipp: Damit bleiben in A3 und A4 nur 1 und 4.", removal, "A3 A4", digits({6, 8})},
          {" Tipp: A7 = 6, in Zeile A bleibt für die 6 nur A7.", target, "A7", digits({6})}}},
        // The X-Wing takes the 5 from H4 itself, which leaves it one candidate.
        {10,
         {{" Tipp: Schau auf die 5 in Zeile D.", unit, "D1 D2 D3 D4 D5 D6 D7 D8 D9", 0},
          {" Tipp: X-Wing auf der 5, Spalten 5 und 7, Zeilen D und H.", pattern, "D5 H5 D7 H7", digits({5})},
          {" Tipp: Damit fällt die 5 in D6, D8 und H4 weg.", removal, "D6 D8 H4", digits({5})},
          {" Tipp: H4 = 8, in H4 bleibt nur die 8.", target, "H4", digits({8})}}},
        // The Swordfish stands on the board only once a naked pair took the 1 from C4 and H4: that
        // comes first, and every one of the Swordfish's six removals is named.
        {logic::kSwordfish,
         {{" Tipp: Erst fällt mit leichteren Mustern die 1 in C4 und H4 weg.", removal, "C4 H4", digits({1})},
          {" Tipp: Schau auf die 1 in Zeile C.", unit, "C1 C2 C3 C4 C5 C6 C7 C8 C9", 0},
          {" Tipp: Swordfish auf der 1, Zeilen C, E und H, Spalten 1, 3 und 6.", pattern,
           "C1 C3 C6 E1 E3 E6 H1 H3 H6", digits({1})},
          {" Tipp: Damit fällt die 1 in A1, F3, F6, G6, I3 und I6 weg.", removal, "A1 F3 F6 G6 I3 I6",
           digits({1})},
          {" Tipp: F3 = 9, in F3 bleibt nur die 9.", target, "F3", digits({9})}}},
        {logic::kXYWing,
         {{" Tipp: Schau auf Block 7 unten links.", unit, "G1 G2 G3 H1 H2 H3 I1 I2 I3", 0},
          {" Tipp: XY-Wing, Angel H3 mit 3 und 4, Flügel F3 mit 3 und 7 und G1 mit 4 und 7.", pattern,
           "H3 F3 G1", digits({7})},
          {" Tipp: Damit fällt die 7 in F1 weg.", removal, "F1", digits({7})},
          {" Tipp: F3 = 7, in Block 4 Mitte links bleibt für die 7 nur F3.", target, "F3", digits({7})}}},
        // Two easier patterns first, folded into one stage, the chain, and a hidden pair after it.
        {logic::kXYChain,
         {{" Tipp: Erst fällt mit leichteren Mustern die 7 in A7, C3 und D3 weg.", removal, "A7 C3 D3",
           digits({7})},
          {" Tipp: Schau auf Zeile C.", unit, "C1 C2 C3 C4 C5 C6 C7 C8 C9", 0},
          {" Tipp: XY-Kette auf der 7 über C8, C4, C3, D3 und D7.", pattern, "C8 C4 C3 D3 D7", digits({7})},
          {" Tipp: Damit fällt die 7 in B7 weg.", removal, "B7", digits({7})},
          {" Tipp: Dann fällt mit leichteren Mustern die 2 in H7 weg.", removal, "H7", digits({2})},
          {" Tipp: H9 = 2, in Zeile H bleibt für die 2 nur H9.", target, "H9", digits({2})}}},
        // Where only trying helps: a cell with the fewest candidates, then the solution's digit there.
        {logic::kGuessing,
         {{" Tipp: Probiere in A8 eine von 8 oder 9.", pattern, "A8", digits({8, 9})},
          {" Tipp: A8 = 9.", target, "A8", digits({9})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::vector<HintStep> steps = hintSteps(kNoTask, gridOf(levelGrid(c.level).grid));
        ASSERT_EQ(steps.size(), c.stages.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(steps[i].text, c.stages[i].text);
            EXPECT_EQ(steps[i].marking.kind, c.stages[i].kind);
            EXPECT_EQ(steps[i].marking.cells, cells(c.stages[i].cells));
            EXPECT_EQ(steps[i].marking.digits, c.stages[i].digits);
        }
    }
}

TEST(HintSteps, EveryBriefOfEveryLevelFitsTheStatusLine) {
    // The window test measures the longest forms; here every status line text of the fixtures stays
    // within them.
    for (const LevelGrid& level : levelGrids())
        for (const HintStep& step : hintSteps(kNoTask, gridOf(level.grid)))
            EXPECT_LE(characterCount(step.brief), 58u) << step.brief;
}

// The whole texts of every level's fixture: at most eight stages, the technique of the hint's level
// named by the third, no list cut short, and no sign that a screen reader spells out.
TEST(HintSteps, EveryLevelSaysItAllBrieflyAndInWords) {
    for (const LevelGrid& level : levelGrids()) {
        SCOPED_TRACE(level.name);
        const std::vector<HintStep> steps = hintSteps(kNoTask, gridOf(level.grid));
        EXPECT_LE(steps.size(), 8u);
        if (level.level >= logic::kBoxLineReduction && level.level < logic::kGuessing) {
            bool named = false;
            for (std::size_t i = 0; i < std::min<std::size_t>(3, steps.size()); ++i)
                named |= steps[i].text.find(logic::techniqueName(level.level)) != std::string::npos;
            EXPECT_TRUE(named) << logic::techniqueName(level.level);
        }
        for (const HintStep& step : steps) {
            const std::string words = step.text.substr(std::string(" Tipp: ").size());
            EXPECT_EQ(words.find_first_of(":;/()\"'"), std::string::npos) << words;
            for (const char* cut : {"weiteren", "wie markiert", "„", "“"})
                EXPECT_EQ(words.find(cut), std::string::npos) << words;
        }
    }
}

// What each fixture's pattern stage says beyond the technique: the Empty Rectangle's box and strong
// link, the finned fish's fin, the rectangle's type, both sets of the ALS-XZ with x and z, a chain's
// end digits and where its digit changes.
TEST(HintSteps, ThePatternStageNamesEveryPart) {
    struct Case {
        int level;
        std::vector<const char*> parts;
    } cases[] = {
        {logic::kEmptyRectangle, {"in Block 8 unten Mitte", "starke Verbindung D6 und D8 in Zeile D"}},
        {logic::kFinnedXWing, {"Flosse in C3"}},
        {logic::kUniqueRectangle, {"Typ 1", "aus 2 und 4", "dazu A8 mit mehr Kandidaten"}},
        {logic::kAlsXZ,
         {"Satz A C2 und D2 mit 3, 4 und 5", "Satz B C5 und I5 mit 2, 3 und 5", "x ist die 3",
          "z ist die 5"}},
        {logic::kGroupedAIC,
         {"von der 9 in B3 zur 9 in H1", "die 8 in G3", "die Ziffer wechselt in G3, F3 und H1"}},
        {logic::kMedusa, {"die eine Farbe hat die 2 in D2, F6 und H4", "die andere die 2 in D4 und F2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        std::string said;
        for (const HintStep& step : hintSteps(kNoTask, gridOf(levelGrid(c.level).grid)))
            if (step.marking.kind == logic::MarkingKind::pattern) said = step.text;
        for (const char* part : c.parts)
            EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
    }
}

TEST(HintSteps, ProbierenPointsAtTheFirstCellWithTheFewestCandidates) {
    // A lone 1 in A1: every open cell of its row, column and box holds 8 candidates, the rest 9;
    // A2 comes first in reading order. The digit is the one of the first solution.
    std::string work(81, '.');
    work[0] = '1';
    const std::vector<HintStep> steps = hintSteps(kNoTask, gridOf(work));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].text, " Tipp: Probiere in A2 eine von 2, 3, 4, 5, 6, 7, 8 oder 9.");
    EXPECT_EQ(steps[0].brief, " Tipp: Probiere in A2: 2, 3, 4, 5, 6, 7, 8 oder 9.");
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

namespace {

// The pattern stage's marking of the level's fixture: a removing hint names one pattern, its own.
logic::HintMarking mainPatternMarking(int level) {
    logic::HintMarking found;
    for (const HintStep& step : hintSteps(kNoTask, gridOf(levelGrid(level).grid)))
        if (step.marking.kind == logic::MarkingKind::pattern) found = step.marking;
    return found;
}

// The board tells a pattern's parts apart: a wing's pivot from its wings, a colouring's two colours,
// a chain's cells in order, each linked to the next.
TEST(HintSteps, MarkThePartsOfAPattern) {
    using logic::PartRole;
    const logic::HintMarking wing = mainPatternMarking(logic::kXYWing);
    ASSERT_EQ(wing.parts.size(), 3u);
    EXPECT_EQ(wing.parts[0].role, PartRole::pivot);
    EXPECT_EQ(wing.parts[0].cell, wing.cells[0]);
    EXPECT_EQ(wing.parts[1].role, PartRole::wing);
    EXPECT_EQ(wing.parts[2].role, PartRole::wing);

    const logic::HintMarking colouring = mainPatternMarking(logic::kSimpleColouring);
    int colours[2] = {0, 0};
    for (const logic::PatternPart& part : colouring.parts)
        ++colours[part.role == PartRole::colourA ? 0 : 1];
    EXPECT_GT(colours[0], 0);
    EXPECT_GT(colours[1], 0);
    EXPECT_EQ(colours[0] + colours[1], static_cast<int>(colouring.cells.size()));
    // Each link joins cells of the two colours.
    for (const logic::PatternLink& link : colouring.links)
        EXPECT_NE(colouring.partsOf(link.from)[0].role, colouring.partsOf(link.to)[0].role);

    const logic::HintMarking chain = mainPatternMarking(logic::kXYChain);
    ASSERT_EQ(chain.parts.size(), chain.cells.size());
    ASSERT_EQ(chain.links.size() + 1, chain.cells.size());
    for (std::size_t i = 0; i < chain.cells.size(); ++i) {
        EXPECT_EQ(chain.partsOf(chain.cells[i])[0].node, i + 1);
        if (i > 0) {
            EXPECT_EQ(chain.links[i - 1].from, chain.cells[i - 1]);
            EXPECT_EQ(chain.links[i - 1].to, chain.cells[i]);
            EXPECT_FALSE(chain.links[i - 1].strong);
        }
    }
}

}  // namespace
