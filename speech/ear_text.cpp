#include "speech/ear_text.h"

#include <array>
#include <cctype>

namespace {

// Quote marks in UTF-8: „ “ ” ‚ ‘ ’ « » ‹ › and the plain ones.
constexpr std::array<std::string_view, 12> kQuotes{
    "\xE2\x80\x9E", "\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x9A", "\xE2\x80\x98", "\xE2\x80\x99",
    "\xC2\xAB",     "\xC2\xBB",     "\xE2\x80\xB9", "\xE2\x80\xBA", "\"",           "'"};

std::size_t quoteAt(std::string_view text) {
    for (const std::string_view quote : kQuotes)
        if (text.starts_with(quote)) return quote.size();
    return 0;
}

bool isDigitAt(std::string_view text, std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

void appendPause(std::string& spoken) {
    while (!spoken.empty() && spoken.back() == ' ')
        spoken.pop_back();
    if (!spoken.empty() && spoken.back() != ',' && spoken.back() != '.' && spoken.back() != '!' &&
        spoken.back() != '?')
        spoken += ',';
    spoken += ' ';
}

}  // namespace

std::string forTheEar(std::string_view text) {
    std::string spoken;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (const std::size_t quote = quoteAt(text.substr(i))) {
            i += quote;
            continue;
        }
        if (c == ':' && isDigitAt(text, i - 1) && isDigitAt(text, i + 1)) {
            spoken += ' ';  // "12:30" is a time or a ratio, not a pause
            ++i;
            continue;
        }
        if (c == ':' || c == ';') {
            appendPause(spoken);
            ++i;
            continue;
        }
        if (c == ',' && !spoken.empty() && spoken.back() == ' ') spoken.pop_back();  // "zu , gekürzt"
        if (c == ' ' && (spoken.empty() || spoken.back() == ' ')) {
            ++i;
            continue;
        }
        spoken += c;
        ++i;
    }
    while (!spoken.empty() && (spoken.back() == ' ' || spoken.back() == ','))
        spoken.pop_back();
    std::size_t start = 0;
    while (start < spoken.size() && (spoken[start] == ' ' || spoken[start] == ','))
        ++start;
    return spoken.substr(start);
}

bool isFitForTheEar(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ':' || text[i] == ';' || quoteAt(text.substr(i)) > 0) return false;
    return true;
}
