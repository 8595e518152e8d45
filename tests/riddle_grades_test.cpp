#include "task/riddle_grades.h"

#include "tests/support/riddle_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string& catalogueText(int digit, int number) {
    return riddleText(riddleCatalogue(), riddlesPerDigit(riddleCatalogue()), digit, number);
}

// Every line of the file that is not a comment is a riddle's entry, and the entries name every
// catalogue riddle exactly once, with the catalogue's own text.
TEST(RiddleGrades, CoverEveryCatalogueRiddleOnceWithItsText) {
    const CatalogueLines& lines = riddleGradeLines();
    std::size_t entryLines = 0;
    for (const std::string& line : lines)
        entryLines += !line.empty() && line[0] != ';';
    const std::vector<RiddleGradeEntry> entries = readRiddleGrades(lines);
    EXPECT_EQ(entries.size(), entryLines) << "a line that does not read as an entry";

    std::set<std::pair<int, int>> seen;
    for (const RiddleGradeEntry& entry : entries) {
        SCOPED_TRACE(entry.text);
        ASSERT_GE(entry.digit, 1);
        ASSERT_LE(entry.digit, 9);
        ASSERT_GE(entry.number, 0);
        ASSERT_LT(entry.number, 30);
        EXPECT_TRUE(seen.insert({entry.digit, entry.number}).second) << "named twice";
        EXPECT_EQ(entry.text, catalogueText(entry.digit, entry.number));
        const RiddleLevel level = catalogueRiddleLevel(entry.digit, entry.number);
        EXPECT_EQ(level.grade, entry.level.grade);
        EXPECT_EQ(level.topic, entry.level.topic);
    }
    EXPECT_EQ(seen.size(), 270u);
}

TEST(RiddleGrades, ReadOnlyWellFormedLines) {
    const CatalogueLines lines = {
        "; a comment",
        "",
        "1\t0\t5\tRechnen\tAnzahl gerader natürlicher Primzahlen",
        "1\t1\t0\tRechnen\tgrade below 1",
        "1\t2\t14\tRechnen\tgrade above 13",
        "1\t3\t5\tMusik\tunknown topic",
        "1\t4\t5\tRechnen",  // four fields
        "x\t5\t5\tRechnen\tdigit no number",
        "9\t29\t13\tkultur\ttopic in lower case",
    };
    const std::vector<RiddleGradeEntry> entries = readRiddleGrades(lines);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level.grade, 5);
    EXPECT_EQ(entries[0].text, "Anzahl gerader natürlicher Primzahlen");
    EXPECT_EQ(entries[1].digit, 9);
    EXPECT_EQ(entries[1].number, 29);
    EXPECT_EQ(entries[1].level.topic, RiddleTopic::kultur);
}

// The families whose grade a teacher checks first: number words by the language's first school
// year, and what a seventh grade has not met (trigonometry, logarithms, factorials, binomial
// coefficients, zeros of quadratics, roots beyond the square root).
TEST(RiddleGrades, FollowTheRuleOfTheirFamily) {
    struct Family {
        const char* name;
        std::string prefix;  // texts that begin so
        int lowest;          // every one of grade ≥ lowest ...
        int highest;         // ... and ≤ highest
        RiddleTopic topic;
    };
    const Family families[] = {
        {"English number words", "auf Englisch", 3, 3, RiddleTopic::sprache},
        {"French number words", "auf Französisch", 6, 6, RiddleTopic::sprache},
        {"Latin number words", "auf Latein", 6, 6, RiddleTopic::sprache},
    };
    // Texts that name what a riddle needs, and the grades between which such riddles stand: the
    // binary system is taught in grade 7, the ternary and octal systems in 8; Greek names of solids
    // and stars, the Muses, Austria's Länder, Skat and what only a religion class teaches are no
    // lesson every pupil has (13); the pair is everyday German.
    struct Word {
        const char* name;
        std::string word;  // texts that hold it
        int lowest;
        int highest;
    };
    const Word words[] = {
        {"binary", "Dual", 7, 7},
        {"binary", "Binär", 7, 7},
        {"ternary", "Ternär", 8, 8},
        {"octal", "Oktal", 8, 8},
        {"Greek solids", "Oktaeder", 13, 13},
        {"Greek solids", "Dodekaeder", 13, 13},
        {"Greek solids", "Heptaeder", 13, 13},
        {"Greek solids", "platonisch", 13, 13},
        {"Greek stars", "Penta", 13, 13},
        {"Greek stars", "Hexagramm", 13, 13},
        {"religion", "Evangelisten", 13, 13},
        {"religion", "Mose", 13, 13},
        {"religion", "Menora", 13, 13},
        {"religion", "Todsünden", 13, 13},
        {"Muses", "Musen", 13, 13},
        {"Austria", "Österreich", 13, 13},
        {"Skat rules", "Spielerzahl beim Skat", 13, 13},
        {"Grimm less read", "ganze Welt", 13, 13},
        {"excircles", "Ankreise", 13, 13},
        {"harmonic mean", "Harmonisches", 13, 13},
        {"cotangent", "Kotangens", 13, 13},
        {"neutral element", "Neutrales Element", 7, 13},
        {"tuples", "Tripel", 7, 7},
        {"tuples", "Quadrupel", 8, 8},
        {"tuples", "Quintupel", 8, 8},
        {"pair", "Paar", 1, 1},
        {"Farm der Tiere", "Farm der Tiere", 5, 5},
    };
    std::map<std::string, int> counted;
    for (int digit = 1; digit <= 9; ++digit)
        for (int number = 0; number < 30; ++number) {
            const std::string& text = catalogueText(digit, number);
            const RiddleLevel level = catalogueRiddleLevel(digit, number);
            for (const Family& family : families) {
                if (family.prefix.empty() || !text.starts_with(family.prefix)) continue;
                SCOPED_TRACE(text);
                ++counted[family.name];
                EXPECT_GE(level.grade, family.lowest);
                EXPECT_LE(level.grade, family.highest);
                EXPECT_EQ(level.topic, family.topic);
            }
            for (const Word& word : words) {
                if (text.find(word.word) == std::string::npos) continue;
                SCOPED_TRACE(text);
                ++counted[word.name];
                EXPECT_GE(level.grade, word.lowest) << word.name;
                EXPECT_LE(level.grade, word.highest) << word.name;
            }
            const bool beyondSeventh =
                text.find("sin ") != std::string::npos || text.find("sin²") != std::string::npos ||
                text.find("cos ") != std::string::npos || text.find("tan ") != std::string::npos ||
                text.find("Kotangens") != std::string::npos ||
                text.find("Logarithmus") != std::string::npos || text.starts_with("lg ") ||
                text.find("Fakult") != std::string::npos || text.find(" über ") != std::string::npos ||
                text.find("Kubikwurzel") != std::string::npos || text.find("y = x²") != std::string::npos ||
                text.find("quadratischen Funktion") != std::string::npos ||
                text.find("eulerschen") != std::string::npos;
            if (beyondSeventh) {
                ++counted["beyond the seventh grade"];
                EXPECT_GT(level.grade, 7) << text;
            }
        }
    EXPECT_EQ(counted["English number words"], 9);
    EXPECT_EQ(counted["French number words"], 9);
    EXPECT_EQ(counted["Latin number words"], 9);
    EXPECT_GE(counted["beyond the seventh grade"], 25);
    EXPECT_EQ(counted["binary"], 9);
    EXPECT_EQ(counted["ternary"] + counted["octal"], 4);
    EXPECT_EQ(counted["religion"], 4);
    EXPECT_EQ(counted["Greek solids"], 5);
    EXPECT_EQ(counted["tuples"], 3);
}

TEST(TopicList, ReadsNamesInAnyCaseAndRefusesUnknownOnes) {
    struct Case {
        std::string list;
        std::optional<std::string> read;  // as TopicSet::text() writes it back
    };
    const Case cases[] = {
        {"rechnen", "rechnen"},
        {"Rechnen,geometrie", "rechnen,geometrie"},
        {"geometrie,rechnen", "rechnen,geometrie"},
        {"natur, kultur", "natur,kultur"},
        {"rechnen,rechnen", "rechnen"},
        {"rechnen,geometrie,sprache,natur,kultur", "rechnen,geometrie,sprache,natur,kultur"},
        {"", std::nullopt},
        {"rechnen,", std::nullopt},
        {"musik", std::nullopt},
        {"rechnen;geometrie", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.list + "\"");
        const std::optional<TopicSet> set = readTopicList(c.list);
        ASSERT_EQ(set.has_value(), c.read.has_value());
        if (set) {
            EXPECT_EQ(set->text(), *c.read);
        }
    }
    EXPECT_TRUE(readTopicList("rechnen,geometrie,sprache,natur,kultur")->isAll());
}

TEST(RiddleChoice, AdmitsByGradeAndTopic) {
    const RiddleChoice every;
    EXPECT_TRUE(every.everyRiddle());
    EXPECT_TRUE(every.admits({13, RiddleTopic::kultur}));

    RiddleChoice seventh{7, *readTopicList("rechnen,geometrie")};
    EXPECT_FALSE(seventh.everyRiddle());
    EXPECT_TRUE(seventh.admits({7, RiddleTopic::rechnen}));
    EXPECT_TRUE(seventh.admits({1, RiddleTopic::geometrie}));
    EXPECT_FALSE(seventh.admits({8, RiddleTopic::rechnen}));
    EXPECT_FALSE(seventh.admits({3, RiddleTopic::sprache}));

    const RiddleChoice topicsOnly{0, *readTopicList("natur")};
    EXPECT_FALSE(topicsOnly.everyRiddle());
    EXPECT_TRUE(topicsOnly.admits({13, RiddleTopic::natur}));
}

// Riddles retired for a second reading or for an answer that depends on the school or the year
// stay out of the catalogue.
TEST(RiddleGrades, NoRetiredRiddleComesBack) {
    const std::string retired[] = {
        "Anzahl der Kontinente",
        "„Über ... Brücken musst du gehn“",
        "Anzahl der Flächen eines fünfseitigen Prismas",
        "Elementezahl eines Paares",
    };
    for (int digit = 1; digit <= 9; ++digit)
        for (int number = 0; number < 30; ++number)
            for (const std::string& text : retired)
                EXPECT_NE(catalogueText(digit, number), text);
}

// Every catalogue riddle the independent reader can work out gives its digit, and no second
// reading of it gives another.
TEST(RiddleGrades, CatalogueRiddlesTheReaderKnowsReadOneWay) {
    int read = 0;
    for (int digit = 1; digit <= 9; ++digit)
        for (int number = 0; number < 30; ++number) {
            const std::string& text = catalogueText(digit, number);
            const std::vector<double> values = readings(text);
            if (values.empty()) continue;
            ++read;
            SCOPED_TRACE(text);
            for (const double value : values)
                EXPECT_NEAR(value, digit, 1e-9);
        }
    EXPECT_GE(read, 20);

// A class is one grade or a mixed group of grades, within the school's grades and in order.
TEST(GradeSpan, ReadsOneGradeOrAGroup) {
    const struct {
        const char* text;
        int lowest;  // 0 where the text is refused
        int highest;
    } cases[] = {{"7", 7, 7},  {"1", 1, 1},    {"13", 13, 13}, {"5-6", 5, 6},  {"1-13", 1, 13}, {"6-6", 6, 6},
                 {"0", 0, 0},  {"14", 0, 0},   {"6-5", 0, 0},  {"5-", 0, 0},   {"-6", 0, 0},    {"", 0, 0},
                 {" 5", 0, 0}, {"5-14", 0, 0}, {"+5", 0, 0},   {"05-6", 5, 6}, {"5--6", 0, 0},  {"x", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<GradeSpan> span = readGradeSpan(c.text);
        ASSERT_EQ(span.has_value(), c.lowest > 0);
        if (span) {
            EXPECT_EQ(span->lowest, c.lowest);
            EXPECT_EQ(span->highest, c.highest);
        }
    }
}

}  // namespace
