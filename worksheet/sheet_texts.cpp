#include "worksheet/sheet_texts.h"

namespace {

std::string codeNote(const std::string& setCode) {
    return " · Satz " + setCode;
}

}  // namespace

std::string taskFooter(std::uint32_t number, std::uint32_t count, int rating, const std::string& setCode) {
    return "Aufgabe " + std::to_string(number) + " von " + std::to_string(count) + " · Stufe " +
           std::to_string(rating) + codeNote(setCode);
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
    for (const int cell : riddleCells)
        entries.push_back(std::string(1, static_cast<char>('A' + rowOf(cell))) +
                          std::to_string(columnOf(cell) + 1) + " = " + solution.at(cell));
    return entries;
}
