// What makes two riddles of a task the same, and which language a riddle asks: the task generator's
// tests for variety when it chooses riddles for a class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a riddle asks, without the words that only dress it: lower case, without "Anzahl",
// articles, "wie viele" and sentence marks, so "Finger einer Hand" and "Anzahl der Finger einer
// Hand?" have the same key while "3 + 4" and "3 · 4" do not.
std::string riddleKey(std::string_view text);

// The language whose words a riddle asks to translate ("auf Englisch „two“"); German for every
// other riddle.
enum class RiddleLanguage : std::uint8_t { german, englisch, franzoesisch, latein, spanisch, other };
RiddleLanguage riddleLanguage(std::string_view text);
