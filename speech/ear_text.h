// Texts for a speech synthesizer: the signs a screen reader spells out at its default punctuation
// level (colon, semicolon, quote marks) give way to pauses, so a status line's text is heard as
// words.
#pragma once

#include <string>
#include <string_view>

// "Tipp: schau auf Block 2" becomes "Tipp, schau auf Block 2", "Zeile A; fehlen 3" becomes
// "Zeile A, fehlen 3", quote marks of every kind („“”‚‘’«»‹›"') go; a colon between two digits
// ("12:30") becomes a blank. Leading and trailing blanks and commas go, runs of blanks
// shrink to one.
std::string forTheEar(std::string_view text);

// True where a text holds none of the signs that forTheEar removes.
bool isFitForTheEar(std::string_view text);
