// A riddle of the riddle list as a screen reader should say it: the signs a speech synthesizer
// skips, misreads or spells out ("-", "²", "|", ":", quote marks) said in German words, so that a
// listener can work the riddle out from what is heard alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "35 - 3² - 5²" becomes "35 minus 3 hoch 2 minus 5 hoch 2". An absolute value's end is said
// where more follows ("|24 - 32| + 1": "Betrag von 24 minus 32, Ende Betrag, plus 1"), a bracket's
// always ("Klammer zu"); "1/3 : 3/7" becomes "ein Drittel geteilt durch drei Siebtel"; "5!" "5
// Fakultät", while an exclamation in a text is not said; "..." is "Lücke" in a text and "und so
// weiter" in a sum; numbers of a riddle about the dual or ternary system are read digit by digit
// ("eins null null eins"); a foreign number word ("auf Englisch „one“") is said as it sounds and
// spelt ("wann, buchstabiert O N E"); a note in brackets at the end follows a pause. No colon,
// semicolon or quote mark remains. Words and digits pass unchanged; runs of blanks shrink to one.
std::string spokenRiddle(std::string_view riddle);

// A line of the riddle list as a screen reader should read it: "B2 : 3² - 5" becomes "B2, 3 hoch 2
// minus 5"; any other line (the heading, a line the player typed) only loses the signs a screen
// reader spells out.
std::string spokenRiddleLine(std::string_view line);

// The riddle of a cell (column and row 0 to 8) in the task's riddle lines ("B2 : riddle"), or
// nothing where the cell hides none.
std::optional<std::string> riddleOfCell(const std::vector<std::string>& riddleLines, int column, int row);
