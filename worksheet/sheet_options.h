// What a set of worksheets is to be: its tasks, where it goes, and what each page carries.
#pragma once

#include <string>

#include "worksheet/set_code.h"

// The choices that shape the set's tasks (seed, count, levels, riddles) come from SetChoices, so
// one set code carries them all.
struct SheetOptions : SetChoices {
    std::string output;
    bool answers = false;
    // The options below leave the tasks as they were without them.
    bool headerBand = false;     // "Name: … Klasse: … Datum: …" above each task
    std::string title;           // above the header band; shows the band too
    std::string answerFile;      // the answer key as a PDF of its own
    bool progressLines = false;  // one line "k/n" on standard output after each page, for a program

    bool operator==(const SheetOptions&) const = default;
};
