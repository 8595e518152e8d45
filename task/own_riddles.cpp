/*
 * Turns the content of a riddle file into a list of digits with their texts, or into one German
 * error message. readOwnRiddles goes through the content once, line by line, and stops at the
 * first faulty line, so a caller gets a complete list with at least one riddle or none at all. The
 * finished list is hashed into a short fingerprint, which RiddleChoice compares instead of the
 * riddles.
 */
#include "task/own_riddles.h"

#include <utf8.h>

#include <cstdint>

#include "grid/text.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string lineError(std::size_t number, std::string_view what) {
    return "Zeile " + std::to_string(number) + ": " + std::string(what);
}

// Blanks and tabs around a field.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The pointers lead into this object's own vector, so they hold only while it lives and its list
// stays unchanged. A digit without riddles gives an empty result.
std::vector<const OwnRiddle*> OwnRiddles::ofDigit(int digit) const {
    std::vector<const OwnRiddle*> found;
    for (const OwnRiddle& riddle : riddles)
        if (riddle.digit == digit) found.push_back(&riddle);
    return found;
}

std::string ownRiddlesFingerprint(const std::vector<OwnRiddle>& riddles) {
    // FNV-1a over "digit;text\n" per riddle, folded to 24 bits.
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 16777619u;
    };
    for (const OwnRiddle& riddle : riddles) {
        mix(static_cast<unsigned char>('0' + riddle.digit));
        mix(';');
        for (const char c : riddle.text)
            mix(static_cast<unsigned char>(c));
        // The line end keeps neighbours apart: without it, 1 with "a" and 2 with "b" would hash
        // like the single riddle 1 with "a2;b".
        mix('\n');
    }
    // The top eight bits are XORed into the lowest ones instead of being dropped: 0xAB123456
    // becomes 0x1234FD, printed as "1234fd".
    const std::uint32_t folded = (hash >> 24) ^ (hash & 0xFFFFFFu);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(6, '0');
    for (int i = 5; i >= 0; --i)
        text[static_cast<std::size_t>(i)] = kHex[(folded >> (4 * (5 - i))) & 0xFu];
    return text;
}

OwnRiddlesRead readOwnRiddles(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    OwnRiddles own;
    std::size_t number = 0;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // A last line without a line end must empty the content here, since npos + 1 wraps to 0
        // and the loop would never finish.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        ++number;
        // Left in, the \r of a Windows line end would be refused as a control character.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!utf8::is_valid(line.begin(), line.end()))
            return {std::nullopt, lineError(number,
                                            "Die Zeile ist kein gültiger UTF-8-Text; bitte die Datei "
                                            "als UTF-8 speichern.")};
        const std::string_view entry = trimmed(line);
        if (entry.empty() || entry.front() == '#') continue;
        // Only the first separator splits, so "7; a; b" keeps "a; b" as its text.
        const std::size_t separator = entry.find_first_of(";\t");
        if (separator == std::string_view::npos)
            return {std::nullopt, lineError(number,
                                            "Nach der Ziffer fehlt „;“ oder ein Tabulator vor dem "
                                            "Rätseltext.")};
        const std::string_view digit = trimmed(entry.substr(0, separator));
        if (digit.size() != 1 || digit[0] < '1' || digit[0] > '9')
            return {std::nullopt, lineError(number,
                                            "Vor „;“ oder dem Tabulator muss eine Ziffer von 1 bis 9 "
                                            "stehen, die Lösung des Rätsels.")};
        const std::string_view text = trimmed(entry.substr(separator + 1));
        if (text.empty()) return {std::nullopt, lineError(number, "Nach der Ziffer fehlt der Rätseltext.")};
        if (const std::size_t length = characterCount(text); length > kLongestOwnRiddle)
            return {std::nullopt,
                    lineError(number, "Der Rätseltext ist mit " + std::to_string(length) +
                                          " Zeichen zu lang für die Rätselliste des Blatts; "
                                          "höchstens " +
                                          std::to_string(kLongestOwnRiddle) + " Zeichen passen.")};
        // The cast matters where char is signed: the bytes of an umlaut would be negative and pass
        // for control characters. A tab inside the text is refused here.
        for (const char c : text)
            if (static_cast<unsigned char>(c) < 0x20)
                return {std::nullopt, lineError(number, "Der Rätseltext enthält ein Steuerzeichen.")};
        own.riddles.push_back({digit[0] - '0', std::string(text)});
    }
    if (own.riddles.empty())
        return {std::nullopt,
                "Die Datei enthält kein Rätsel: jede Rätselzeile beginnt mit einer Ziffer von 1 "
                "bis 9, dann „;“ oder ein Tabulator, dann der Text."};
    own.fingerprint = ownRiddlesFingerprint(own.riddles);
    return {std::move(own), {}};
}
