/*
 * Builds the German lines that go with a set, each as a finished string from the values passed in,
 * with nothing kept between calls. Both footers end in the set's code through one helper, and
 * longer texts take in shorter ones: the task footer the riddle note, the note on few Sudokus the
 * level text. Where a note can come back empty, there is nothing to say.
 */
#include "worksheet/sheet_texts.h"

#include "logic/level_bands.h"
#include "task/catalogue.h"

namespace {

std::string codeNote(const std::string& setCode) {
    return " · Satz " + setCode;
}

}  // namespace

std::string riddleChoiceNote(const RiddleChoice& riddles) {
    if (riddles.everyRiddle()) return {};
    std::string topics;
    // Collected first because its place differs: after a colon when no grade is set, in brackets
    // behind the grade otherwise. The names follow the order of the RiddleTopic values.
    if (!riddles.topics.isAll())
        for (int t = 0; t < kRiddleTopics; ++t)
            if (riddles.topics.contains(static_cast<RiddleTopic>(t)))
                topics += (topics.empty() ? "" : ", ") + std::string(topicName(static_cast<RiddleTopic>(t)));
    std::string note;
    if (riddles.highestGrade == 0) {
        if (!topics.empty()) note = "Rätsel: " + topics;
    } else {
        note = riddles.lowestGrade > 0 ? "Rätsel für Klassen " + std::to_string(riddles.lowestGrade) +
                                             " bis " + std::to_string(riddles.highestGrade)
                                       : "Rätsel bis Klasse " + std::to_string(riddles.highestGrade);
        if (!topics.empty()) note += " (" + topics + ")";
    }
    // Puts a separator before a part only when something already stands in the note, so a language
    // chosen alone starts the text.
    const auto add = [&note](const std::string& part) { note += (note.empty() ? "" : " · ") + part; };
    if (riddles.language != SecondLanguage::none)
        add("Englisch und " + std::string(languageName(riddles.language)));
    if (riddles.own) add("eigene Rätsel");
    return note;
}

std::string taskFooter(std::uint32_t number, std::uint32_t count, int rating, const std::string& setCode,
                       const RiddleChoice& riddles) {
    // A rating below 1 is shown as a bare number; levelWithBand is asked only from 1 up.
    std::string footer = "Aufgabe " + std::to_string(number) + " von " + std::to_string(count) + " · Stufe " +
                         (rating >= 1 ? logic::levelWithBand(rating) : std::to_string(rating));
    // The note is empty for every riddle, so without this test the footer would hold a separator
    // with nothing behind it.
    if (!riddles.everyRiddle()) footer += " · " + riddleChoiceNote(riddles);
    return footer + codeNote(setCode);
}

std::string answerFooter(std::uint32_t number, std::uint32_t pages, const std::string& setCode) {
    return "Lösungen, Seite " + std::to_string(number) + " von " + std::to_string(pages) + codeNote(setCode);
}

std::string answerHeading(std::uint32_t number) {
    return "Lösung " + std::to_string(number);
}

std::string answerKeyTitle(const std::string& setTitle) {
    return setTitle.empty() ? std::string(kAnswerKeyTitle) : std::string(kAnswerKeyTitle) + " · " + setTitle;
}

std::vector<std::string> riddleAnswers(const std::vector<int>& riddleCells, const CellGrid& solution) {
    std::vector<std::string> entries;
    entries.reserve(riddleCells.size());
    // Rows become letters and columns count from 1: cell 11, in the second row and third column,
    // gives B3.
    for (const int cell : riddleCells)
        entries.push_back(std::string(1, static_cast<char>('A' + rowOf(cell))) +
                          std::to_string(columnOf(cell) + 1) + " = " + solution.at(cell));
    return entries;
}

std::string levelRangeText(LevelRange range) {
    const std::string_view low = logic::bandOf(range.lowest).name;
    const std::string_view high = logic::bandOf(range.highest).name;
    const std::string bands = low == high ? std::string(low) : std::string(low) + " bis " + std::string(high);
    if (range.lowest == range.highest) return "Stufe " + std::to_string(range.lowest) + " (" + bands + ")";
    return "Stufen " + std::to_string(range.lowest) + " bis " + std::to_string(range.highest) + " (" + bands +
           ")";
}

std::string fewSudokusNote(LevelRange range, int different, std::uint64_t count) {
    // The test for a negative number must come before the cast, which would turn -1 into a huge
    // value. Past this line count exceeds different, so the unsigned subtraction cannot wrap: 50
    // tasks with 30 Sudokus give 20 repeats.
    if (range.everyLevel() || different < 0 || count <= static_cast<std::uint64_t>(different)) return {};
    const std::string holds = range.lowest == range.highest ? " hält nur " : " halten nur ";
    return levelRangeText(range) + holds + std::to_string(different) + " verschiedene Sudokus; " +
           std::to_string(count - static_cast<std::uint64_t>(different)) + " der " + std::to_string(count) +
           " Aufgaben wiederholen eines davon in anderer Verkleidung.";
}

std::string plainRepeatsNote(int different, std::uint64_t count) {
    // Must stay ahead of the cast below. Without an exact number of different Sudokus, the repeats
    // cannot be counted either, so the text names only an upper limit.
    if (different < 0)
        return "Die " + std::to_string(count) + " Aufgaben halten höchstens " +
               std::to_string(kDrawnPuzzles) +
               " verschiedene Sudokus; die übrigen wiederholen eines davon in anderer Verkleidung.";
    if (count <= static_cast<std::uint64_t>(different)) return {};
    return "Die " + std::to_string(count) + " Aufgaben halten nur " + std::to_string(different) +
           " verschiedene Sudokus; " + std::to_string(count - static_cast<std::uint64_t>(different)) +
           " wiederholen eines davon in anderer Verkleidung.";
}

std::string elevenPointNote(int riddlesPerTask, const std::string& setCode) {
    return "Damit die Rätsel in 11 Punkt stehen, fragt jede Aufgabe höchstens " +
           std::to_string(riddlesPerTask) +
           " ihrer Vorgaben als Rätsel; die übrigen stehen als Ziffern im Feld (Satz " + setCode + ").";
}
