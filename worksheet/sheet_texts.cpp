#include "worksheet/sheet_texts.h"

namespace {

std::string seedNote(std::uint32_t seed) {
    return " · Startwert " + std::to_string(seed);
}

}  // namespace

std::string taskFooter(std::uint32_t number, std::uint32_t count, std::uint32_t seed, int rating) {
    return "Aufgabe " + std::to_string(number) + " von " + std::to_string(count) + seedNote(seed) +
           " · Stufe " + std::to_string(rating);
}

std::string answerFooter(std::uint32_t number, std::uint32_t pages, std::uint32_t seed) {
    return "Lösungen, Seite " + std::to_string(number) + " von " + std::to_string(pages) + seedNote(seed);
}

std::string answerHeading(std::uint32_t number) {
    return "Lösung " + std::to_string(number);
}
