#include "task/task_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>

#include "grid/grid_line.h"
#include "task/catalogue.h"
#include "task/own_riddles.h"
#include "task/riddle_variety.h"
#include "tests/support/riddle_reader.h"

namespace {

// Seed 1: puzzle 4, the first pass's swaps, a digit shift of 7 and these riddles.
const char* const kSeedOneGivens =
    "16.45..3."
    "5...86..9"
    ".82....4."
    "7.4..8..1"
    "...761..."
    "6...2.9.3"
    "2...97..6"
    ".5.6.2.87"
    ".7....19.";

const std::vector<std::string> kSeedOneRiddles = {
    "Aufgaben",
    "A1 : Polstelle von y = 1 / (2x - 2)",
    "A2 : 377 - 371",
    "A4 : Anzahl der Haupthimmelsrichtungen",
    "A5 : 1² + 2²",
    "A8 : auf Englisch „three“",
    "B1 : ggT von 15 und 35",
    "B5 : Anzahl der Oktanten eines Vollkreises",
    "B6 : auf Englisch „six“",
    "B9 : als Dualzahl 1001",
    "C2 : Anzahl der Beine einer Spinne",
    "C3 : Planetenzahl innerhalb der Erdbahn",
    "C8 : Anzahl der Ecken eines Tetraeders",
    "D1 : Anzahl der Todsünden",
    "D3 : Flächen eines Tetraeders",
    "D6 : 2³",
    "D9 : Zweite Dezimalstelle der eulerschen Zahl",
    "E4 : 4² - 3²",
    "E5 : Kleinste vollkommene Zahl",
    "E6 : auf Schwedisch „ett“",
    "F1 : Spitzen eines Hexagramms",
    "F5 : Summe der Nullstellen von y = x (x - 2)",
    "F7 : 1³ + 2³",
    "F9 : Basis des Ternärsystems",
    "G1 : Maximale Nullstellenanzahl einer quadratischen Funktion",
    "G5 : auf Französisch „neuf“",
    "G6 : Anzahl der Lichter der Menora",
    "G9 : Nullstelle von y = 3x - 18",
    "H2 : (1 + 2 + 3 + ... + 10) : 11",
    "H4 : „... kommen durch die ganze Welt“",
    "H6 : Kleinste Primzahl",
    "H8 : auf Englisch „eight“",
    "H9 : |5 + (-3) · 4|",
    "I2 : (7 über 6)",
    "I7 : 2 cos 60°",
    "I8 : Anzahl der Kegel beim Kegeln",
};

TEST(TaskGenerator, ReproducesTheSeedOneTask) {
    Lcg rng(1);
    const Task task = generateTask(rng);
    EXPECT_EQ(gridLine(task.givens), kSeedOneGivens);
    EXPECT_EQ(task.riddleLines, kSeedOneRiddles);

    Lcg counted(1);
    for (int draw = 0; draw < 2019; ++draw)
        counted.below(2);
    EXPECT_EQ(rng.seed(), counted.seed()) << "the seed-1 task takes exactly 2019 draws";
}

// A riddle worked out from its text: its answer and its riddle number (catalogue riddles 0 to 29,
// then 30 for a difference, 31 for a quotient and 32 for a fraction). Catalogue riddles answer with
// the digit of their group, arithmetic ones are computed.
struct Solved {
    int answer = -1;
    int number = -1;
};

Solved solveRiddle(const std::string& riddle) {
    const CatalogueLines& riddles = riddleCatalogue();
    for (int digit = 1; digit <= 9; ++digit)
        for (int number = 0; number < 30; ++number)
            if (riddleText(riddles, 30, digit, number) == riddle) return {digit, number};
    long a = 0, b = 0;
    char op = 0;
    const auto fraction = [&](const char* prefix) {
        return riddle.rfind(prefix, 0) == 0 &&
               std::sscanf(riddle.c_str() + std::strlen(prefix), "%ld / %ld", &a, &b) == 2;
    };
    if (fraction("Zähler des vollständig gekürzten Bruchs "))
        return {static_cast<int>(a / std::gcd(a, b)), 32};
    if (fraction("Nenner des vollständig gekürzten Bruchs "))
        return {static_cast<int>(b / std::gcd(a, b)), 32};
    if (std::sscanf(riddle.c_str(), "%ld %c %ld", &a, &op, &b) == 3) {
        if (op == '-') return {static_cast<int>(a - b), 30};
        if (op == ':' && b != 0 && a % b == 0) return {static_cast<int>(a / b), 31};
    }
    return {};
}

TEST(TaskGenerator, EveryRiddleAnswersItsGivenAndNoDigitRepeatsARiddle) {
    for (std::uint32_t seed : {0u, 2u, 77u, 4096u, 123456789u, 4294967295u}) {
        SCOPED_TRACE(seed);
        Lcg rng(seed);
        for (int press = 0; press < 40; ++press) {
            const Task task = generateTask(rng);
            std::set<std::pair<int, int>> used;  // (digit, riddle number)
            std::size_t line = 1;
            for (int row = 0; row < 9; ++row) {
                for (int column = 0; column < 9; ++column) {
                    const std::string& given = task.givens.cell(column, row);
                    if (given.empty()) continue;
                    ASSERT_EQ(given.size(), 1u);
                    ASSERT_LT(line, task.riddleLines.size());
                    const std::string prefix = cellLabel(column, row) + " : ";
                    const std::string& riddleLine = task.riddleLines[line++];
                    ASSERT_EQ(riddleLine.rfind(prefix, 0), 0u) << riddleLine;
                    const Solved solved = solveRiddle(riddleLine.substr(prefix.size()));
                    EXPECT_EQ(solved.answer, given[0] - '0') << riddleLine;
                    EXPECT_TRUE(used.insert({solved.answer, solved.number}).second)
                        << "repeated: " << riddleLine;
                }
            }
            EXPECT_EQ(line, task.riddleLines.size()) << "one line per given";
        }
    }
}

TEST(TaskGenerator, TheDefaultChoiceDrawsAsWithoutAChoice) {
    for (std::uint32_t seed : {1u, 5u, 4096u, 4294967295u}) {
        SCOPED_TRACE(seed);
        Lcg plain(seed);
        Lcg chosen(seed);
        for (int press = 0; press < 3; ++press) {
            const Task a = generateTask(plain);
            const Task b = generateTask(chosen, RiddleChoice{});
            EXPECT_EQ(gridLine(a.givens), gridLine(b.givens));
            EXPECT_EQ(a.riddleLines, b.riddleLines);
        }
        EXPECT_EQ(plain.seed(), chosen.seed());
    }
}

// Where in the catalogue a text stands, as (digit, riddle number); nothing for a made riddle.
std::optional<std::pair<int, int>> catalogueRiddle(const std::string& text) {
    for (int digit = 1; digit <= 9; ++digit)
        for (int number = 0; number < 30; ++number)
            if (riddleText(riddleCatalogue(), 30, digit, number) == text) return std::pair{digit, number};
    return std::nullopt;
}

// One riddle of a task as the tests read it.
struct ReadRiddle {
    int digit;
    std::string text;
    RiddleLevel level;
    std::string family;  // the made family, or "" for a catalogue riddle
};

std::vector<ReadRiddle> riddlesOf(const Task& task) {
    std::vector<ReadRiddle> riddles;
    std::size_t line = 1;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& given = task.givens.at(i);
        if (given.empty()) continue;
        const std::string& riddleLine = task.riddleLines.at(line);
        riddles.push_back({given[0] - '0', riddleLine.substr(riddleLine.find(" : ") + 3),
                           task.riddleLevels.at(line - 1),
                           task.riddleFamilies.empty() ? std::string() : task.riddleFamilies.at(line - 1)});
        ++line;
    }
    return riddles;
}

// The family the limit of a third counts a riddle in: a language's riddles are one family.
std::string familyOf(const ReadRiddle& riddle) {
    if (const RiddleLanguage language = riddleLanguage(riddle.text); language != RiddleLanguage::german)
        return "Sprache " + std::to_string(static_cast<int>(language));
    return riddle.family.empty() ? "Katalog: " + riddle.text : riddle.family;
}

// For every grade and every set of topics, a sample of tasks: each riddle is one the choice admits
// and answers its given (catalogue riddles by their group, made ones worked out from the text); no
// riddle asks what another asks; no family holds more than a third of a task's riddles.
TEST(TaskGenerator, ARiddleChoiceDrawsOnlyAdmittedRiddlesEachOnce) {
    int made = 0;
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade)
        for (int bits = 1; bits < (1 << kRiddleTopics); ++bits) {
            TopicSet topics = TopicSet::none();
            for (int t = 0; t < kRiddleTopics; ++t)
                if (bits & (1 << t)) topics.add(static_cast<RiddleTopic>(t));
            const RiddleChoice choice{grade, topics};
            SCOPED_TRACE("Klasse " + std::to_string(grade) + " " + topics.text());
            Lcg rng(static_cast<std::uint32_t>(grade * 100 + bits));
            const Task task = generateTask(rng, choice);
            ASSERT_EQ(task.riddleLevels.size() + 1, task.riddleLines.size());
            ASSERT_EQ(task.riddleFamilies.size() + 1, task.riddleLines.size());
            std::set<std::string> keys;
            std::map<std::string, int> families;
            const std::vector<ReadRiddle> riddles = riddlesOf(task);
            for (const ReadRiddle& riddle : riddles) {
                EXPECT_TRUE(choice.admits(riddle.level)) << riddle.text;
                EXPECT_TRUE(keys.insert(riddleKey(riddle.text)).second) << "asked twice: " << riddle.text;
                ++families[familyOf(riddle)];
                if (const auto at = catalogueRiddle(riddle.text)) {
                    EXPECT_EQ(at->first, riddle.digit) << riddle.text;
                    EXPECT_TRUE(choice.admits(catalogueRiddleLevel(at->first, at->second))) << riddle.text;
                } else {
                    ++made;
                    const std::optional<double> answer = workOut(riddle.text);
                    ASSERT_TRUE(answer.has_value()) << riddle.text;
                    EXPECT_NEAR(*answer, riddle.digit, 1e-9) << riddle.text;
                }
            }
            // Every topic together offers families enough to keep each to a third.
            if (topics.isAll()) {
                for (const auto& [family, count] : families)
                    EXPECT_LE(count, static_cast<int>(riddles.size()) / 3) << family;
            }
        }
    EXPECT_GT(made, 1000) << "the low grades need made riddles";
}

// A class of grade K gets riddles for K: most from K-2 to K, at least half from K-3 up, none above
// K, and made riddles of the families of its own grades among them; a mixed group "5-6" likewise
// for its grades.
TEST(TaskGenerator, AClassGetsRiddlesOfItsOwnGrades) {
    const struct {
        int lowest;  // 0 for a class of one grade
        int highest;
    } classes[] = {{0, 1}, {0, 3}, {0, 5}, {0, 7}, {0, 10}, {0, 12}, {5, 6}, {9, 10}};
    constexpr int kTasks = 40;
    for (const auto& c : classes) {
        RiddleChoice choice;
        choice.highestGrade = c.highest;
        choice.lowestGrade = c.lowest;
        const int lowest = c.lowest > 0 ? c.lowest : c.highest;
        SCOPED_TRACE("Klasse " + std::to_string(lowest) + "-" + std::to_string(c.highest));
        Lcg rng(static_cast<std::uint32_t>(lowest * 31 + c.highest));
        int all = 0, ownGrades = 0, fromThreeBelow = 0, madeOfOwnGrades = 0;
        for (int k = 0; k < kTasks; ++k)
            for (const ReadRiddle& riddle : riddlesOf(generateTask(rng, choice))) {
                ++all;
                EXPECT_LE(riddle.level.grade, c.highest) << riddle.text;
                ownGrades += riddle.level.grade >= lowest - 2 ? 1 : 0;
                fromThreeBelow += riddle.level.grade >= c.highest - 3 ? 1 : 0;
                madeOfOwnGrades += !riddle.family.empty() && riddle.level.grade >= lowest - 2 ? 1 : 0;
            }
        EXPECT_GE(ownGrades * 10, all * 7) << ownGrades << " of " << all;
        EXPECT_GE(fromThreeBelow * 2, all) << fromThreeBelow << " of " << all;
        EXPECT_GE(madeOfOwnGrades * 10, all) << "made riddles of its own grades: " << madeOfOwnGrades;
    }
}

// A task for a class asks English and at most the one second language the teacher names; none
// without a name, and never a language no German school teaches.
TEST(TaskGenerator, AClassGetsEnglishAndOnlyItsSecondLanguage) {
    const struct {
        SecondLanguage named;
        RiddleLanguage allowed;
    } cases[] = {{SecondLanguage::none, RiddleLanguage::englisch},
                 {SecondLanguage::franzoesisch, RiddleLanguage::franzoesisch},
                 {SecondLanguage::latein, RiddleLanguage::latein},
                 {SecondLanguage::spanisch, RiddleLanguage::spanisch}};
    for (const auto& c : cases)
        for (const int grade : {3, 6, 7, 10, 13}) {
            RiddleChoice choice{grade, *readTopicList("sprache")};
            choice.language = c.named;
            SCOPED_TRACE("Klasse " + std::to_string(grade) + " " + std::string(languageName(c.named)));
            Lcg rng(static_cast<std::uint32_t>(grade + 50 * static_cast<int>(c.named)));
            std::set<RiddleLanguage> seen;
            for (int k = 0; k < 20; ++k)
                for (const ReadRiddle& riddle : riddlesOf(generateTask(rng, choice))) {
                    const RiddleLanguage language = riddleLanguage(riddle.text);
                    EXPECT_TRUE(language == RiddleLanguage::german || language == RiddleLanguage::englisch ||
                                language == c.allowed)
                        << riddle.text;
                    seen.insert(language);
                }
            EXPECT_TRUE(seen.contains(RiddleLanguage::englisch));
            if (c.named != SecondLanguage::none && grade >= 7) {
                EXPECT_TRUE(seen.contains(c.allowed));
            }
        }
}

// The class's own riddles come first for the givens of their digit, each at most once; the
// program's riddles fill the rest, with or without a class.
TEST(TaskGenerator, OwnRiddlesComeFirstForTheirDigit) {
    const OwnRiddlesRead read = readOwnRiddles(
        "# Woche 12\n7; Anzahl der Zwerge bei Schneewittchen\n7\tTage einer Woche\n3; Anzahl der "
        "Musketiere\n3; Wie viele Musketiere gibt es?\n");
    ASSERT_TRUE(read.riddles.has_value()) << read.error;
    const auto own = std::make_shared<const OwnRiddles>(*read.riddles);
    for (const int grade : {0, 4}) {
        SCOPED_TRACE(grade);
        RiddleChoice choice;
        choice.highestGrade = grade;
        choice.own = own;
        Lcg rng(9);
        for (int k = 0; k < 10; ++k) {
            const Task task = generateTask(rng, choice);
            std::map<int, int> givens;
            std::map<std::string, int> ownUsed;
            for (const ReadRiddle& riddle : riddlesOf(task)) {
                ++givens[riddle.digit];
                for (const OwnRiddle& mine : own->riddles)
                    if (mine.text == riddle.text) {
                        EXPECT_EQ(mine.digit, riddle.digit) << riddle.text;
                        ++ownUsed[riddle.text];
                    }
            }
            for (const auto& [text, times] : ownUsed)
                EXPECT_EQ(times, 1) << text;
            EXPECT_EQ(
                ownUsed.count("Anzahl der Zwerge bei Schneewittchen") + ownUsed.count("Tage einer Woche"),
                static_cast<std::size_t>(std::min(givens[7], 2)));
            // The two riddles of 3 ask the same, so a task holds one of them.
            EXPECT_EQ(ownUsed.count("Anzahl der Musketiere") + ownUsed.count("Wie viele Musketiere gibt es?"),
                      givens[3] > 0 ? 1u : 0u);
        }
    }
}

TEST(GreatestCommonDivisor, FollowsEuclid) {
    struct Case {
        int a, b, expected;
    } const cases[] = {{0, 5, 0}, {5, 0, 0},  {4, 6, 2}, {6, 4, 2},
                       {1, 9, 1}, {10, 5, 5}, {7, 7, 7}, {9, 6, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(greatestCommonDivisor(c.a, c.b), c.expected) << c.a << "," << c.b;
}

}  // namespace
