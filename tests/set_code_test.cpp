// The set code printed on worksheets: every set's choices come back from its code, the shortest
// code stands for a set without options, and a text that is no code is refused with a reason.
#include "worksheet/set_code.h"

#include <gtest/gtest.h>

namespace {

// The highest level the reading tests allow: S1-20 is read back, while S21 is refused with the
// reason for levels.
constexpr int kTop = 20;

// A zero level or riddle count means the option was not chosen, so its field is left out of the
// code: choices(7, 28) is written as 7/28.
SetChoices choices(std::uint32_t seed, std::uint32_t count, int lowest = 0, int highest = 0,
                   int riddles = 0) {
    SetChoices c;
    c.seed = seed;
    c.count = count;
    c.lowestLevel = lowest;
    c.highestLevel = highest;
    c.riddlesPerTask = riddles;
    return c;
}

// Works on its own copy of the set. A grade of 0 sets no upper grade and so adds no K field.
SetChoices withRiddles(SetChoices c, int grade, const char* topics) {
    c.riddles.highestGrade = grade;
    // The result is dereferenced unchecked, so callers may pass only topic names the reader
    // accepts.
    c.riddles.topics = *readTopicList(topics);
    return c;
}

// Replaces both grade limits but keeps the topics. With lowest 0 the grade is written alone, as
// K7; 5 and 6 give K5-6.
SetChoices forGroup(SetChoices c, int lowest, int highest, SecondLanguage language, const char* own) {
    c.riddles.lowestGrade = lowest;
    c.riddles.highestGrade = highest;
    c.riddles.language = language;
    c.ownRiddles = own;
    return c;
}

// Each row is checked in both directions, so the expected code must be the exact form the writer
// chooses. Topics come out in a fixed order, whatever order they were given in (geometrie,rechnen
// becomes Trechnen+geometrie), and naming all five leaves the T field out.
TEST(SetCode, ChoicesComeBackFromTheirCode) {
    const struct {
        const char* name;
        SetChoices set;
        const char* code;
    } cases[] = {
        {"no options", choices(7, 28), "7/28"},
        {"seed 0, one task", choices(0, 1), "0/1"},
        {"largest seed and count", choices(4294967295u, 100000), "4294967295/100000"},
        {"one level", choices(7, 28, 3, 3), "7/28/S3"},
        {"a level range", choices(2026, 28, 3, 9), "2026/28/S3-9"},
        {"riddles", choices(5, 4, 0, 0, 12), "5/4/R12"},
        {"everything", choices(2026, 28, 1, 20, 81), "2026/28/S1-20/R81"},
        {"a grade", withRiddles(choices(7, 28), 7, "rechnen,natur,kultur,sprache,geometrie"), "7/28/K7"},
        {"topics", withRiddles(choices(7, 28), 0, "geometrie,rechnen"), "7/28/Trechnen+geometrie"},
        {"riddles for a class", withRiddles(choices(7, 28, 3, 9, 12), 3, "natur"), "7/28/S3-9/R12/K3/Tnatur"},
        {"a mixed group", forGroup(choices(7, 28), 5, 6, SecondLanguage::none, ""), "7/28/K5-6"},
        {"a second language", forGroup(choices(7, 28), 0, 7, SecondLanguage::latein, ""), "7/28/K7/Fla"},
        {"own riddles", forGroup(choices(7, 28), 0, 0, SecondLanguage::none, "0a9f3c"), "7/28/E0a9f3c"},
        {"all for a class", forGroup(choices(7, 28, 0, 0, 40), 9, 10, SecondLanguage::spanisch, "ffffff"),
         "7/28/R40/K9-10/Fes/Effffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(setCode(c.set), c.code);
        std::string why;
        const std::optional<SetChoices> read = readSetCode(c.code, kTop, &why);
        // Stops the test here, because the next check dereferences the result.
        ASSERT_TRUE(read.has_value()) << why;
        EXPECT_EQ(*read, c.set);
    }
}

TEST(SetCode, ReadsFieldsInAnyOrderAndEitherCase) {
    EXPECT_EQ(readSetCode("7/28/r12/s3-9", kTop), choices(7, 28, 3, 9, 12));
    EXPECT_EQ(readSetCode("7/28/tNatur+RECHNEN/k5", kTop), withRiddles(choices(7, 28), 5, "rechnen,natur"));
    // A range with equal ends reads as the single grade: k5-5 leaves the lowest grade at 0, just
    // as k5 would.
    EXPECT_EQ(readSetCode("7/28/eABCDEF/fFR/k5-5", kTop),
              forGroup(choices(7, 28), 0, 5, SecondLanguage::franzoesisch, "abcdef"));
}

// Several rows sit one step past a limit: 4294967296 no longer fits the 32-bit seed, and 100001
// and R82 are one above values that are read back elsewhere.
TEST(SetCode, RefusesWhatIsNoCode) {
    const struct {
        const char* code;
        // Only a fragment of the reason, so the rest of its wording may change freely.
        const char* says;
    } cases[] = {
        {"", "Startwert und Anzahl"},
        {"7", "Startwert und Anzahl"},
        {"x/28", "Startwert"},
        {"4294967296/28", "Startwert"},
        {"7/0", "Anzahl"},
        {"7/100001", "Anzahl"},
        {"7/28/", "unbekannt"},
        {"7/28/Q4", "unbekannt"},
        {"7/28/S9-3", "Stufen"},
        {"7/28/S0", "Stufen"},
        {"7/28/S21", "Stufen"},
        {"7/28/S3-", "Stufen"},
        {"7/28/R0", "Rätsel"},
        {"7/28/R82", "Rätsel"},
        {"7/28/R12/R3", "zweimal"},
        {"7/28/R12/r3", "zweimal"},
        {" 7/28", "Startwert"},
        {"7/+28", "Anzahl"},
        {"7/28/K0", "Klasse"},
        {"7/28/K14", "Klasse"},
        {"7/28/K6-5", "Klasse"},
        {"7/28/K5-14", "Klasse"},
        {"7/28/K-6", "Klasse"},
        {"7/28/Fde", "Sprache"},
        {"7/28/F", "Sprache"},
        {"7/28/E12345", "Fingerabdruck"},
        {"7/28/E12345g", "Fingerabdruck"},
        {"7/28/E1234567", "Fingerabdruck"},
        {"7/28/T", "Themen"},
        {"7/28/Tmusik", "Themen"},
        {"7/28/Trechnen,natur", "Themen"},
        {"7/28/Trechnen+", "Themen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Fresh for each row, so a reason left by an earlier code cannot satisfy the search below.
        std::string why;
        EXPECT_FALSE(readSetCode(c.code, kTop, &why).has_value());
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
}

}  // namespace
