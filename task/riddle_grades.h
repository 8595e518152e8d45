// The grade and topic of every catalogue riddle, from the data file riddle_grades.txt, and the
// choice of riddles by grade and topics that worksheets and "Neue Aufgabe" can ask for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "task/catalogue.h"

enum class RiddleTopic : std::uint8_t { rechnen, geometrie, sprache, natur, kultur };
inline constexpr int kRiddleTopics = 5;

// Grades of a German school, 1 to 13.
inline constexpr int kLowestGrade = 1;
inline constexpr int kHighestGrade = 13;

// The topic's name as the grade file and the user read it: "Rechnen", "Geometrie", …
std::string_view topicName(RiddleTopic topic);

// The topic of a name, in any case ("rechnen", "Rechnen"); nothing for an unknown name.
std::optional<RiddleTopic> topicNamed(std::string_view name);

// A set of topics as bits, one per topic.
class TopicSet {
public:
    static TopicSet all() { return TopicSet(kAllBits); }
    static TopicSet none() { return TopicSet(0); }

    bool contains(RiddleTopic topic) const { return (bits_ & bit(topic)) != 0; }
    bool isAll() const { return bits_ == kAllBits; }
    bool isEmpty() const { return bits_ == 0; }
    void add(RiddleTopic topic) { bits_ = static_cast<std::uint8_t>(bits_ | bit(topic)); }
    bool operator==(const TopicSet&) const = default;

    // "rechnen,geometrie" as it is written on the command line, topics in their fixed order.
    std::string text() const;

private:
    static constexpr std::uint8_t kAllBits = (1u << kRiddleTopics) - 1;
    explicit TopicSet(std::uint8_t bits) : bits_(bits) {}
    static std::uint8_t bit(RiddleTopic topic) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(topic));
    }

    std::uint8_t bits_;
};

// Reads a comma-separated list of topic names ("rechnen,geometrie"); nothing where a name is
// unknown or the list is empty.
std::optional<TopicSet> readTopicList(std::string_view list);

// What a riddle asks of a pupil: the lowest grade that can answer it, and its topic.
struct RiddleLevel {
    int grade = kHighestGrade;
    RiddleTopic topic = RiddleTopic::rechnen;
};

// The second language a class learns at school besides English; a task with a class holds at
// most this one.
enum class SecondLanguage : std::uint8_t { none, franzoesisch, latein, spanisch };

// The language's name as the command line writes it ("franzoesisch") and as a sheet prints it
// ("Französisch"); the language of a command-line name, nothing for an unknown one.
std::string_view languageOptionName(SecondLanguage language);
std::string_view languageName(SecondLanguage language);
std::optional<SecondLanguage> languageNamed(std::string_view name);

struct OwnRiddles;  // task/own_riddles.h

// Which riddles a task may use. The default admits every riddle, and a task made with it is drawn
// exactly as without a choice.
struct RiddleChoice {
    RiddleChoice() = default;
    RiddleChoice(int highest, TopicSet chosen) : highestGrade(highest), topics(chosen) {}

    int highestGrade = 0;  // riddles for a class of this grade (none above it); 0 for every grade
    TopicSet topics = TopicSet::all();
    int lowestGrade = 0;  // a mixed group's lowest grade ("5-6"); 0 for a class of one grade
    SecondLanguage language = SecondLanguage::none;
    std::shared_ptr<const OwnRiddles> own;  // the class's own riddles, which come first

    bool everyRiddle() const {
        return highestGrade == 0 && topics.isAll() && language == SecondLanguage::none && !own;
    }
    // Whether a class is chosen: its riddles then come mostly from its own grades.
    bool forClass() const { return highestGrade > 0; }
    // The class's lowest grade: the group's, or the one grade.
    int classLowestGrade() const { return lowestGrade > 0 ? lowestGrade : highestGrade; }
    bool admits(RiddleLevel level) const {
        return (highestGrade == 0 || level.grade <= highestGrade) && topics.contains(level.topic);
    }
    bool operator==(const RiddleChoice& other) const;
};

// The grades of a class or a mixed group as written on the command line and in the dialog: "7", or
// "5-6" for grades 5 to 6, each from kLowestGrade to kHighestGrade, the first not above the second.
struct GradeSpan {
    int lowest;
    int highest;
};
std::optional<GradeSpan> readGradeSpan(std::string_view text);

// One line of the grade file.
struct RiddleGradeEntry {
    int digit = 0;
    int number = 0;
    RiddleLevel level;
    std::string text;
};

// The entries of a grade file's lines; comment lines (";…") and empty lines are skipped, and so is
// a line that is not five tab-separated fields of the right kinds.
std::vector<RiddleGradeEntry> readRiddleGrades(const CatalogueLines& lines);

// The shipped grade file, compiled into the program.
const CatalogueLines& riddleGradeLines();

// The grade and topic of riddle `number` (0 to 29) of `digit` (1 to 9) of the shipped catalogue.
RiddleLevel catalogueRiddleLevel(int digit, int number);
