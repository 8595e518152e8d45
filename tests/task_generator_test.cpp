#include "task/task_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "grid/grid_line.h"
#include "task/catalogue.h"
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

// For every grade and every set of topics, a sample of tasks: each riddle is one the choice admits
// and answers its given (catalogue riddles by their group, made ones worked out from the text);
// a made riddle stands only where its digit's admitted catalogue riddles are all used; no text twice.
TEST(TaskGenerator, ARiddleChoiceDrawsOnlyAdmittedRiddles) {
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
            std::set<std::string> texts;
            std::map<int, int> catalogueUsed;  // per digit
            std::set<int> madeFor;             // digits with a made riddle
            std::size_t line = 1;
            for (int i = 0; i < CellGrid::kCells; ++i) {
                const std::string& given = task.givens.at(i);
                if (given.empty()) continue;
                const int digit = given[0] - '0';
                const std::string& riddleLine = task.riddleLines[line];
                const std::string text = riddleLine.substr(riddleLine.find(" : ") + 3);
                EXPECT_TRUE(choice.admits(task.riddleLevels[line - 1])) << text;
                EXPECT_TRUE(texts.insert(text).second) << "twice: " << text;
                if (const auto at = catalogueRiddle(text)) {
                    EXPECT_EQ(at->first, digit) << text;
                    EXPECT_TRUE(choice.admits(catalogueRiddleLevel(at->first, at->second))) << text;
                    ++catalogueUsed[digit];
                } else {
                    ++made;
                    madeFor.insert(digit);
                    const std::optional<double> answer = workOut(text);
                    ASSERT_TRUE(answer.has_value()) << text;
                    EXPECT_NEAR(*answer, digit, 1e-9) << text;
                }
                ++line;
            }
            for (const int digit : madeFor) {
                int admitted = 0;
                for (int number = 0; number < 30; ++number)
                    admitted += choice.admits(catalogueRiddleLevel(digit, number)) ? 1 : 0;
                EXPECT_EQ(catalogueUsed[digit], admitted)
                    << "made riddles before the catalogue's for " << digit;
            }
        }
    EXPECT_GT(made, 1000) << "the low grades need made riddles";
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
