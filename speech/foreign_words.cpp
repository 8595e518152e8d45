#include "speech/foreign_words.h"

#include <array>
#include <cctype>

namespace {

struct Sound {
    std::string_view language;
    std::string_view word;
    std::string_view sound;  // German spelling of how the word is said
};

constexpr std::array<Sound, 31> kSounds{{
    {"Englisch", "one", "wann"},        {"Englisch", "two", "tuh"},       {"Englisch", "three", "sri"},
    {"Englisch", "four", "foor"},       {"Englisch", "five", "faiw"},     {"Englisch", "six", "sicks"},
    {"Englisch", "seven", "ssewen"},    {"Englisch", "eight", "äit"},     {"Englisch", "nine", "nain"},
    {"Französisch", "un", "öng"},       {"Französisch", "deux", "dö"},    {"Französisch", "trois", "troa"},
    {"Französisch", "quatre", "katr"},  {"Französisch", "cinq", "ssenk"}, {"Französisch", "six", "ssiss"},
    {"Französisch", "sept", "ssett"},   {"Französisch", "huit", "üit"},   {"Französisch", "neuf", "nöff"},
    {"Latein", "unus", "unus"},         {"Latein", "duo", "duo"},         {"Latein", "tres", "tres"},
    {"Latein", "quattuor", "kwattuor"}, {"Latein", "quinque", "kwinkwe"}, {"Latein", "sex", "sex"},
    {"Latein", "septem", "septem"},     {"Latein", "octo", "okto"},       {"Latein", "novem", "nowem"},
    {"Schwedisch", "ett", "ett"},       {"Ungarisch", "egy", "edj"},      {"Italienisch", "uno", "uno"},
    {"Spanisch", "uno", "uno"},
}};

// "O N E": one letter a word, upper case, so the voice names each letter.
std::string spelt(std::string_view word) {
    std::string letters;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte == ' ') continue;
        // A letter beyond ASCII (é, ö) stays whole: its continuation bytes follow it.
        if ((byte & 0xC0) == 0x80) {
            letters += word[i];
            continue;
        }
        if (!letters.empty()) letters += ' ';
        letters += static_cast<char>(std::toupper(byte));
    }
    return letters;
}

}  // namespace

std::string foreignWordForTheEar(std::string_view language, std::string_view word) {
    for (const Sound& sound : kSounds)
        if (sound.language == language && sound.word == word)
            return std::string(sound.sound) + ", buchstabiert " + spelt(word);
    return "buchstabiert " + spelt(word);
}
