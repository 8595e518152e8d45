/*
 * Reduces a riddle's text to a key for comparison and tells which language it asks for. Both entry
 * points first fold the text to lower case, so their word tables hold lower-case forms. The key is
 * built word by word: marks come off a word's edges, dressing words are dropped, and what is left
 * is joined with single blanks. The language is found by looking for fixed phrases, then by the
 * ending of the word after "auf".
 */
#include "task/riddle_variety.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// ASCII and the German capitals in lower case; every other character as it is.
std::string lowerCase(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            lower += static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xC3' && i + 1 < text.size() &&
                   (text[i + 1] == '\x84' || text[i + 1] == '\x96' || text[i + 1] == '\x9C')) {
            // Ä, Ö, Ü (C3 84, C3 96, C3 9C) to ä, ö, ü (C3 A4, C3 B6, C3 BC).
            lower += c;
            lower += static_cast<char>(text[i + 1] + 0x20);
            // The second byte of the umlaut is used up here; without this step the loop would
            // append it again.
            ++i;
        } else {
            lower += c;
        }
    }
    return lower;
}

// Compares whole words, so the word must already be in lower case and without marks: "zahl?" would
// not match.
bool isDressing(std::string_view word) {
    static constexpr std::array<std::string_view, 27> kWords = {
        "anzahl", "der",   "die",   "das",   "des", "dem",   "den", "ein",   "eine",
        "einer",  "eines", "einem", "einen", "wie", "viele", "hat", "haben", "gibt",
        "es",     "von",   "vom",   "im",    "in",  "am",    "an",  "zahl",  "ist"};
    for (const std::string_view dressing : kWords)
        if (word == dressing) return true;
    return false;
}

// Quote marks and sentence marks that stand at a word's edges.
std::string_view withoutMarks(std::string_view word) {
    static constexpr std::array<std::string_view, 10> kMarks = {"„", "“", "”", "\"", "?",
                                                                "!", ",", ".", "'",  "‚"};
    // Repeats until a pass strips nothing, because marks can stand behind one another in another
    // order than the table's. For "„zwei“?" the first pass takes "„" and "?", the second "“", the
    // third finds nothing.
    for (bool stripped = true; stripped && !word.empty();) {
        stripped = false;
        for (const std::string_view mark : kMarks) {
            if (word.starts_with(mark)) {
                word.remove_prefix(mark.size());
                stripped = true;
            }
            if (word.ends_with(mark) && !word.empty()) {
                word.remove_suffix(mark.size());
                stripped = true;
            }
        }
    }
    return word;
}

}  // namespace

std::string riddleKey(std::string_view text) {
    const std::string lower = lowerCase(text);
    std::string key;
    std::string_view rest = lower;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view word = withoutMarks(rest.substr(0, blank));
        // The last word has no blank after it, so the whole rest goes. Two blanks in a row give an
        // empty word, which is skipped below.
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
        if (word.empty() || isDressing(word)) continue;
        if (!key.empty()) key += ' ';
        key.append(word);
    }
    return key;
}

RiddleLanguage riddleLanguage(std::string_view text) {
    static const std::array<std::pair<std::string_view, RiddleLanguage>, 4> kSchool = {{
        {"auf englisch", RiddleLanguage::englisch},
        {"auf französisch", RiddleLanguage::franzoesisch},
        {"auf latein", RiddleLanguage::latein},
        {"auf spanisch", RiddleLanguage::spanisch},
    }};
    const std::string lower = lowerCase(text);
    for (const auto& [words, language] : kSchool)
        if (lower.find(words) != std::string::npos) return language;
    // "auf Schwedisch „ett“", "auf Italienisch …": a language the school does not teach.
    const std::size_t on = lower.find("auf ");
    if (on != std::string::npos) {
        const std::string_view after = std::string_view(lower).substr(on + 4);
        const std::size_t end = after.find(' ');
        const std::string_view word = after.substr(0, end);
        // The blank after the word is required, so a text that ends with it stays German.
        if (word.ends_with("isch") && end != std::string_view::npos) return RiddleLanguage::other;
    }
    return RiddleLanguage::german;
}
