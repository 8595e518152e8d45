#include "task/made_riddles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "grid/text.h"
#include "speech/spoken_riddle.h"
#include "tests/support/riddle_reader.h"

namespace {

// Every family, for every digit it can make, a sample of riddles: each, worked out from its text,
// gives the digit.
TEST(MadeRiddles, EachWorkedOutGivesItsDigit) {
    for (const RiddleFamily& family : riddleFamilies()) {
        SCOPED_TRACE(std::string(family.name));
        Lcg rng(7);
        int made = 0;
        for (int digit = 1; digit <= 9; ++digit)
            for (int sample = 0; sample < 40; ++sample) {
                const std::optional<MadeRiddle> riddle = family.make(digit, rng);
                if (!riddle) continue;
                ++made;
                const std::optional<double> answer = workOut(riddle->text);
                ASSERT_TRUE(answer.has_value()) << "cannot read: " << riddle->text;
                EXPECT_NEAR(*answer, digit, 1e-9) << riddle->text;
            }
        EXPECT_GT(made, 0) << "the family makes no riddle at all";
    }
}

// A riddle read two ways leads a pupil who takes the other reading to another digit, and the
// Sudoku to a clash or, worse, to another grid. The reader knows the usual second readings (a
// stretch counted with both ends, letters heard as one sound); these fixtures show it finds them.
TEST(MadeRiddles, TheReaderFindsASecondReading) {
    struct Case {
        std::string riddle;
        std::vector<double> read;
    };
    const Case cases[] = {
        {"Tage vom Montag bis zum nächsten Freitag", {4, 5}},
        {"Monate vom Juni bis zum nächsten Dezember", {6, 7}},
        {"Stunden von 9 Uhr bis 16 Uhr", {7, 8}},
        {"Anzahl der Buchstaben zwischen B und H im Alphabet", {5, 7}},
        {"Anzahl der Buchstaben im Wort Schule", {6, 4}},
        {"Heute ist Montag. In ... Tagen ist Freitag", {4}},
        {"Tage von Montag bis einschließlich Freitag", {5}},
        {"Monate von Anfang Juni bis Anfang Dezember", {6}},
        {"Von 9 Uhr bis 16 Uhr vergehen ... Stunden", {7}},
        {"Buchstaben von B bis einschließlich H im Alphabet", {7}},
        {"Anzahl der Buchstaben im Wort Tomate", {6}},
        {"Anzahl der Selbstlaute im Wort Banane", {3, 2}},
        {"Anzahl der Selbstlaute im Wort Tomate", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.riddle);
        EXPECT_EQ(readings(c.riddle), c.read);
    }
}

// Every family's riddles read both ways where two readings exist: the other reading must not be
// a digit, or the riddle has only one.
TEST(MadeRiddles, NoneReadsAsAnotherDigit) {
    for (const RiddleFamily& family : riddleFamilies()) {
        SCOPED_TRACE(std::string(family.name));
        Lcg rng(13);
        for (int digit = 1; digit <= 9; ++digit)
            for (int sample = 0; sample < 60; ++sample) {
                const std::optional<MadeRiddle> riddle = family.make(digit, rng);
                if (!riddle) continue;
                const std::vector<double> read = readings(riddle->text);
                ASSERT_FALSE(read.empty()) << "cannot read: " << riddle->text;
                for (const double value : read) {
                    const bool otherDigit =
                        value != digit && value == std::floor(value) && value >= 1 && value <= 9;
                    EXPECT_FALSE(otherDigit) << riddle->text << " also reads " << value;
                }
            }
    }
}

// What a sheet draws: for every grade and every digit, each made riddle that the choice of that
// grade gives, worked out by the independent reader, is the digit.
TEST(MadeRiddles, EveryRiddleOfEveryGradeIsItsDigit) {
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        const RiddleChoice choice{grade, TopicSet::all()};
        Lcg rng(static_cast<std::uint32_t>(100 + grade));
        for (int digit = 1; digit <= 9; ++digit)
            for (int sample = 0; sample < 300; ++sample) {
                const std::optional<MadeRiddle> riddle = makeRiddle(digit, choice, rng);
                ASSERT_TRUE(riddle.has_value()) << "digit " << digit;
                EXPECT_LE(riddle->level.grade, grade) << riddle->text;
                const std::optional<double> answer = workOut(riddle->text);
                ASSERT_TRUE(answer.has_value()) << "cannot read: " << riddle->text;
                EXPECT_NEAR(*answer, digit, 1e-9) << riddle->text;
            }
    }
}

// The texts no family makes any more: unlike things taken from each other, a length asked of the
// legs' names, counts without their ends.
TEST(MadeRiddles, SayWhatTheyAskInNaturalGerman) {
    const std::vector<std::string> never = {" weniger Beine",  " weniger Rüssel",       " weniger Ohren",
                                            " weniger Finger", "Gleich lange Katheten", " bis zum nächsten ",
                                            "zwischen "};
    for (const RiddleFamily& family : riddleFamilies()) {
        Lcg rng(17);
        for (int digit = 1; digit <= 9; ++digit)
            for (int sample = 0; sample < 60; ++sample)
                if (const auto riddle = family.make(digit, rng)) {
                    for (const std::string& words : never)
                        EXPECT_EQ(riddle->text.find(words), std::string::npos) << riddle->text;
                }
    }
}

// The ear hears words: the spoken form of a made riddle holds no sign a speech synthesizer would
// skip or misread, and the riddle list's own reading of the printed text spells every sign out too.
TEST(MadeRiddles, EachHasASpokenFormInWords) {
    const auto hasSign = [&](const std::string& text) -> std::string {
        for (const std::string_view sign :
             {"+", "·", ":", "/", "(", ")", "|", "²", "³", "=", "%", "°", "^", "..."})
            if (text.find(sign) != std::string::npos) return std::string(sign);
        // A minus is a sign; a hyphen inside a word ("dix-sept") is not.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '-' && (i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]))))
                return "-";
        return {};
    };
    for (const RiddleFamily& family : riddleFamilies()) {
        Lcg rng(11);
        for (int digit = 1; digit <= 9; ++digit)
            for (int sample = 0; sample < 10; ++sample) {
                const std::optional<MadeRiddle> riddle = family.make(digit, rng);
                if (!riddle) continue;
                SCOPED_TRACE(riddle->text);
                EXPECT_FALSE(riddle->spoken.empty());
                EXPECT_EQ(hasSign(riddle->spoken), "") << riddle->spoken;
                EXPECT_EQ(riddle->spoken.find("  "), std::string::npos) << riddle->spoken;
                EXPECT_EQ(hasSign(spokenRiddle(riddle->text)), "") << spokenRiddle(riddle->text);
            }
    }
}

// makeRiddle keeps to the choice: a family's grade at most the highest grade, its topic one of
// the chosen; and for every grade and every single topic each digit has riddles enough for the
// nine givens one digit can have in a task, catalogue riddles and made ones together, so that no
// text stands twice.
TEST(MadeRiddles, EveryDigitHasEnoughForEveryGradeAndTopic) {
    std::map<std::string, const RiddleFamily*> familyOf;
    for (const RiddleFamily& family : riddleFamilies()) {
        Lcg rng(3);
        for (int digit = 1; digit <= 9; ++digit)
            for (int sample = 0; sample < 60; ++sample)
                if (const auto riddle = family.make(digit, rng)) familyOf[riddle->text] = &family;
    }
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade)
        for (int t = 0; t < kRiddleTopics; ++t) {
            TopicSet topics = TopicSet::none();
            topics.add(static_cast<RiddleTopic>(t));
            const RiddleChoice choice{grade, topics};
            SCOPED_TRACE("grade " + std::to_string(grade) + " " + topics.text());
            Lcg rng(static_cast<std::uint32_t>(grade * 10 + t));
            for (int digit = 1; digit <= 9; ++digit) {
                std::set<std::string> texts;
                for (int number = 0; number < 30; ++number)
                    if (choice.admits(catalogueRiddleLevel(digit, number)))
                        texts.insert(riddleText(riddleCatalogue(), 30, digit, number));
                for (int sample = 0; sample < 120; ++sample) {
                    const std::optional<MadeRiddle> riddle = makeRiddle(digit, choice, rng);
                    ASSERT_TRUE(riddle.has_value()) << "digit " << digit;
                    const auto family = familyOf.find(riddle->text);
                    if (family != familyOf.end()) {
                        EXPECT_LE(family->second->level.grade, grade) << riddle->text;
                        EXPECT_EQ(family->second->level.topic, static_cast<RiddleTopic>(t)) << riddle->text;
                    }
                    texts.insert(riddle->text);
                }
                EXPECT_GE(texts.size(), 9u) << "digit " << digit;
            }
        }
}

// A made riddle fits the riddle list as a catalogue riddle does: 2 to 56 characters.
TEST(MadeRiddles, AreNoLongerThanCatalogueRiddles) {
    for (const RiddleFamily& family : riddleFamilies()) {
        Lcg rng(5);
        for (int digit = 1; digit <= 9; ++digit)
            for (int sample = 0; sample < 40; ++sample)
                if (const auto riddle = family.make(digit, rng)) {
                    EXPECT_GE(characterCount(riddle->text), 2u) << riddle->text;
                    EXPECT_LE(characterCount(riddle->text), 56u) << riddle->text;
                }
    }
}

TEST(MadeRiddles, FamiliesRiseByGradeAndNoneIsAboveTheTopGrade) {
    int previous = kLowestGrade;
    for (const RiddleFamily& family : riddleFamilies()) {
        SCOPED_TRACE(std::string(family.name));
        EXPECT_GE(family.level.grade, previous);
        EXPECT_LE(family.level.grade, kHighestGrade);
        previous = family.level.grade;
    }
}

}  // namespace
