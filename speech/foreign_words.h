// Number words of other languages for a German voice, which reads them by German rules ("one"
// as "ohne", "quinque" as "kwink"): each said as it sounds, written the German way, and spelt.
#pragma once

#include <string>
#include <string_view>

// "wann, buchstabiert O N E" for "one" in "Englisch"; a word of no known sound is spelt only
// ("buchstabiert E T T"). The language as the riddle names it, after "auf".
std::string foreignWordForTheEar(std::string_view language, std::string_view word);
