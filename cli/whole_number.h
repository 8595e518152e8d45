// The whole numbers the command-line programs take: plain decimal digits only. Leading zeros are
// allowed and read as decimal ("010" is ten, never octal eight); "0x10", "-1", "+5", " 5", "1.5"
// and "" are refused rather than read some other way.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

// The largest number any option takes: 4294967295, as the help texts say.
inline constexpr std::uint32_t kLargestWholeNumber = std::numeric_limits<std::uint32_t>::max();

inline std::optional<std::uint32_t> parseWholeNumber(std::string_view text, std::uint32_t min,
                                                     std::uint32_t max) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end || error != std::errc() || value < min || value > max)
        return std::nullopt;
    return value;
}
