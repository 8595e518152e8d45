#include "levels/level_draw.h"
#include "worksheet/sheet_texts.h"
#include "worksheet/worksheet_task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "logic/hint_stages.h"
#include "logic/level_bands.h"
#include "logic/logic_grid.h"
#include "logic/rating.h"
#include "logic/solution.h"
#include "logic/techniques.h"
#include "task/catalogue.h"

namespace {

int rate(const CellGrid& givens) {
    return logic::rateGrid(logic::readLogicGrid(givens));
}

// The table stands in for rating every generated task: the disguise must leave the rating alone.
TEST(LevelDraw, DisguiseKeepsTheCataloguePuzzlesRating) {
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        Lcg rng(seed * 2654435761u);
        const Task task = generateTask(rng);
        ASSERT_GE(task.puzzleNumber, 1);
        ASSERT_LE(task.puzzleNumber, kDrawnPuzzles);
        EXPECT_EQ(rate(task.givens), puzzleRating(task.puzzleNumber)) << "seed " << seed;
    }
}

TEST(LevelDraw, ReachableLevelsAreTheDrawnPuzzlesLevels) {
    const std::vector<int> levels = reachableLevels();
    ASSERT_FALSE(levels.empty());
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end());
    for (int number = 1; number <= kDrawnPuzzles; ++number)
        EXPECT_TRUE(std::binary_search(levels.begin(), levels.end(), puzzleRating(number))) << number;
    for (int level = 1; level <= logic::kGuessing; ++level)
        EXPECT_EQ(reachable({level, level}), std::binary_search(levels.begin(), levels.end(), level))
            << level;
    EXPECT_TRUE(reachable({}));
}

// The bands cover the ladder once, in order, and guessing stands alone outside the named ones.
TEST(LevelBands, CoverTheLadderOnceAndNameEachLevel) {
    int next = 1;
    for (const logic::LevelBand& band : logic::levelBands()) {
        EXPECT_EQ(band.lowest, next) << band.name;
        EXPECT_LE(band.lowest, band.highest) << band.name;
        next = band.highest + 1;
        EXPECT_EQ(logic::findBand(band.name)->lowest, band.lowest);
    }
    EXPECT_EQ(next, logic::kGuessing + 1);
    EXPECT_EQ(logic::namedBands().back().highest, logic::kGuessing - 1);
    EXPECT_EQ(logic::levelWithBand(6), "6 (mittel)");
    EXPECT_EQ(logic::levelWithBand(logic::kGuessing),
              std::to_string(logic::kGuessing) + " (nur mit Probieren)");
    EXPECT_EQ(logic::findBand(" Sehr Schwer ")->lowest, logic::kXYWing);
    EXPECT_FALSE(logic::findBand("schwierig"));
}

// "Technik üben": every level of the named bands is a technique to practise, in band order, each
// with the bank's 200 Sudokus or more; a practice draw gives tasks whose hardest step is that
// technique, the disguised task itself rated again.
TEST(LevelDraw, PractisesEachTechniqueOfTheNamedBands) {
    const std::vector<PracticedTechnique> techniques = practicedTechniques();
    std::vector<int> levels;
    for (const PracticedTechnique& technique : techniques) {
        levels.push_back(technique.level);
        EXPECT_EQ(technique.band, logic::bandOf(technique.level).name) << technique.level;
        EXPECT_GE(differentSudokus(practiceRange(technique.level)), 200) << technique.level;
    }
    std::vector<int> ladder;
    for (int level = 1; level <= logic::namedBands().back().highest; ++level)
        ladder.push_back(level);
    EXPECT_EQ(levels, ladder);
    EXPECT_EQ(techniques[1].name, "versteckter Einer im Block");
    EXPECT_EQ(techniques[2].name, "versteckter Einer in Zeile oder Spalte");
    EXPECT_EQ(techniques[logic::kXYWing - 1].name, "XY-Wing");
    EXPECT_EQ(techniques.back().name, "Forcing-Kette");

    Lcg rng(7);
    for (const int level : {logic::kHiddenSingleInLine, logic::kXYWing, logic::kForcingChain}) {
        LevelDraw draw(practiceRange(level));
        for (int k = 0; k < 5; ++k) {
            const RatedTask next = draw.next(rng);
            EXPECT_EQ(next.rating, level);
            EXPECT_EQ(rate(next.task.givens), level) << "draw " << k;
        }
    }
}

// The hints of a practice task teach its technique when it comes: a player who places each hint's
// digit meets a hint that names the technique by its third stage, since the task's level is the
// hardest step on that same path.
TEST(LevelDraw, HintsOfAPracticeTaskTeachItsTechnique) {
    const std::string name(logic::techniqueName(logic::kXYWing));
    Lcg rng(11);
    LevelDraw draw(practiceRange(logic::kXYWing));
    for (int k = 0; k < 3; ++k) {
        CellGrid work = draw.next(rng).task.givens;
        const std::optional<logic::LogicGrid> solution = logic::solveGrid(logic::readLogicGrid(work));
        ASSERT_TRUE(solution);
        bool taught = false;
        for (int placed = 0; placed < CellGrid::kCells && !taught; ++placed) {
            const std::vector<HintStep> steps = hintSteps(CellGrid(), work);
            ASSERT_FALSE(steps.empty());
            const logic::HintMarking& target = steps.back().marking;
            if (target.kind != logic::MarkingKind::target) break;
            for (std::size_t i = 0; i < std::min<std::size_t>(3, steps.size()); ++i)
                taught |= steps[i].text.find(name) != std::string::npos;
            const int cell = target.cells.front();
            work.setCell(cell % 9, cell / 9,
                         std::to_string(solution->digits[static_cast<std::size_t>(cell)]));
        }
        EXPECT_TRUE(taught) << "draw " << k;
    }
}

// A range names the technique it practises only where it is one level of the named bands: the bands,
// every level and the level of trying alone practise none.
TEST(LevelDraw, NamesTheTechniqueOfAPracticeRangeOnly) {
    for (const PracticedTechnique& technique : practicedTechniques())
        EXPECT_EQ(practisedTechnique(practiceRange(technique.level)), technique.name) << technique.level;
    EXPECT_EQ(practisedTechnique(LevelRange{}), "");
    for (const logic::LevelBand& band : logic::levelBands()) {
        if (band.lowest != band.highest) {
            EXPECT_EQ(practisedTechnique({band.lowest, band.highest}), "") << band.name;
        }
    }
    EXPECT_EQ(practisedTechnique(practiceRange(logic::kGuessing)), "");
    EXPECT_EQ(practisedTechnique({logic::kXYWing, logic::kXYWing + 1}), "");
}

// Without a chosen level a draw is the plain generator's, draw for draw.
TEST(LevelDraw, EveryLevelDrawsAsThePlainGenerator) {
    Lcg plain(2026), drawn(2026);
    LevelDraw draw{LevelRange{}};
    for (int k = 0; k < 20; ++k) {
        const RatedTask next = draw.next(drawn);
        const Task expected = generateTask(plain);
        EXPECT_EQ(next.task.givens, expected.givens) << "task " << k;
        EXPECT_EQ(next.task.riddleLines, expected.riddleLines) << "task " << k;
        EXPECT_EQ(next.rating, puzzleRating(expected.puzzleNumber));
    }
    EXPECT_EQ(plain.seed(), drawn.seed()) << "no draw more or less";
}

// A chosen range: every task's level in range and as rated, each of its puzzles once before any
// twice, and the same seed the same tasks.
TEST(LevelDraw, ARangeDrawsEachOfItsPuzzlesOnceBeforeAnyTwice) {
    const std::vector<int> levels = reachableLevels();
    for (const LevelRange range : {LevelRange{levels.front(), levels.front()},
                                   LevelRange{levels[levels.size() / 2], levels[levels.size() / 2]},
                                   LevelRange{levels.back(), levels.back()}, LevelRange{4, 9}}) {
        const int pool = differentSudokus(range);
        ASSERT_GT(pool, 0);
        Lcg rng(7), again(7);
        LevelDraw draw(range), same(range);
        std::set<int> round;
        for (int k = 0; k < pool + 3; ++k) {
            const RatedTask next = draw.next(rng);
            EXPECT_TRUE(range.contains(next.rating)) << next.rating;
            if (k < 12) {
                EXPECT_EQ(rate(next.task.givens), next.rating) << "task " << k;
            }
            if (k < pool) {
                EXPECT_TRUE(round.insert(next.drawnPuzzle).second) << "twice in one round: " << k;
            }
            EXPECT_EQ(same.next(again).task.riddleLines, next.task.riddleLines) << "task " << k;
        }
        EXPECT_EQ(static_cast<int>(round.size()), pool);
    }
}

TEST(LevelDraw, FewSudokusAreToldOnlyWhenTheSetAsksForMore) {
    EXPECT_EQ(fewSudokusNote(LevelRange{13, 15}, 120, 200),
              "Stufen 13 bis 15 (schwer) halten nur 120 verschiedene Sudokus; 80 der 200 Aufgaben "
              "wiederholen eines davon in anderer Verkleidung.");
    EXPECT_EQ(
        fewSudokusNote(LevelRange{6, 6}, 20, 28),
        "Stufe 6 (mittel) hält nur 20 verschiedene Sudokus; 8 der 28 Aufgaben wiederholen eines davon in "
        "anderer Verkleidung.");
    EXPECT_EQ(fewSudokusNote(LevelRange{13, 15}, 200, 200), "");
    EXPECT_EQ(fewSudokusNote(LevelRange{}, 100, 5000), "") << "no level chosen: the plain draws";
    EXPECT_EQ(levelRangeText(LevelRange{4, 15}), "Stufen 4 bis 15 (leicht bis schwer)");
}

// Fewer riddles: the same task, some givens printed instead; which ones follows the seed and the
// task's number alone.
TEST(WorksheetTask, PrintsTheGivensThatAreNoLongerRiddles) {
    Lcg rng(77);
    const Task task = generateTask(rng);
    int givens = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        givens += task.givens.at(i).empty() ? 0 : 1;

    const WorksheetTask all = worksheetTask(task, 77, 1, 0);
    EXPECT_EQ(all.riddleLines, task.riddleLines);
    EXPECT_EQ(all.workField, freshWorkField());
    EXPECT_EQ(worksheetTask(task, 77, 1, givens).riddleLines, task.riddleLines);

    for (const int riddles : {1, 5, givens - 1}) {
        const WorksheetTask sheet = worksheetTask(task, 77, 3, riddles);
        EXPECT_EQ(sheet.givens, task.givens);
        ASSERT_EQ(static_cast<int>(sheet.riddleLines.size()), riddles + 1);
        int printed = 0;
        for (int i = 0; i < CellGrid::kCells; ++i) {
            const std::string& cell = sheet.workField.at(i);
            if (cell == "123456789") continue;
            EXPECT_EQ(cell, task.givens.at(i)) << "a printed digit is the given's";
            ++printed;
        }
        EXPECT_EQ(printed, givens - riddles);
        // Every riddle left is the task's own line, in the task's order.
        auto from = task.riddleLines.begin();
        for (const std::string& line : sheet.riddleLines) {
            from = std::find(from, task.riddleLines.end(), line);
            ASSERT_NE(from, task.riddleLines.end()) << line;
        }
        EXPECT_EQ(worksheetTask(task, 77, 3, riddles).workField, sheet.workField) << "reproducible";
    }
    EXPECT_NE(worksheetTask(task, 77, 3, 5).workField, worksheetTask(task, 77, 4, 5).workField)
        << "another task number, another choice";
    EXPECT_NE(worksheetTask(task, 78, 3, 5).workField, worksheetTask(task, 77, 3, 5).workField)
        << "another seed, another choice";
}

}  // namespace
