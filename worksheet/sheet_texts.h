// The texts a worksheet prints besides the tasks themselves.
#pragma once

#include <cstdint>
#include <string>

// The footer of task page `number` (from 1) of `count`, with the task's rating (how hard its
// hardest logical step is) and the set's code (set_code.h), which makes the set again:
// "Aufgabe 3 von 40 · Stufe 4 · Satz 7/40/R12".
std::string taskFooter(std::uint32_t number, std::uint32_t count, int rating, const std::string& setCode);

// The footer of the answer key's page `number` (from 1) of `pages`.
std::string answerFooter(std::uint32_t number, std::uint32_t pages, const std::string& setCode);

// The heading over one task's solution: "Lösung 3".
std::string answerHeading(std::uint32_t number);

inline constexpr const char* kAnswerKeyTitle = "Lösungen";

// The line a pupil fills in, at the top of a worksheet's task page.
inline constexpr const char* kHeaderBandLine = "Name: ____________   Klasse: ______   Datum: __________";
