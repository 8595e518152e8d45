#include "grid/text.h"

#include <utf8.h>

#include <cctype>

std::size_t characterCount(std::string_view text) {
    if (utf8::find_invalid(text.begin(), text.end()) == text.end())
        return static_cast<std::size_t>(utf8::unchecked::distance(text.begin(), text.end()));
    return text.size();
}

std::string_view trimControlLeft(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    return text.substr(first);
}

std::string_view trimControl(std::string_view text) {
    text = trimControlLeft(text);
    std::size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(0, end);
}

std::optional<long> toWholeNumber(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    if (pos == text.size()) return std::nullopt;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        const char ch = text[pos];
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<long>(value);
}

std::string notAWholeNumberMessage(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message.append("' ist kein gültiger Integerwert");
    return message;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
