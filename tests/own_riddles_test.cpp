// The class's own riddle file: what a teacher may write, each fault named with its line, and a
// fingerprint that follows the riddles and nothing else. And what makes two riddles the same ask.
#include "task/own_riddles.h"

#include <gtest/gtest.h>

#include "task/riddle_variety.h"

namespace {

// Four riddles must come out of seven lines, in file order; the line endings are mixed and the
// last line has none.
TEST(OwnRiddles, ReadsDigitSeparatorAndTextSkippingCommentsAndEmptyLines) {
    // The byte order mark stands before the '#', so it has to be dropped first, or the comment
    // would be taken for a faulty riddle line.
    const OwnRiddlesRead read = readOwnRiddles(
        "\xEF\xBB\xBF# Woche 12: das Einmaleins\r\n"
        "\r\n"
        "7; Anzahl der Zwerge bei Schneewittchen\r\n"
        "  3\tDrei Musketiere  \n"
        "   \n"
        "9 ;  Wie viel ist 3 · 3?\n"
        "4;Beine; eines Stuhls");
    // Stops the test here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(read.riddles.has_value()) << read.error;
    const std::vector<OwnRiddle>& riddles = read.riddles->riddles;
    ASSERT_EQ(riddles.size(), 4u);
    EXPECT_EQ(riddles[0].digit, 7);
    EXPECT_EQ(riddles[0].text, "Anzahl der Zwerge bei Schneewittchen");
    EXPECT_EQ(riddles[1].digit, 3);
    EXPECT_EQ(riddles[1].text, "Drei Musketiere");
    EXPECT_EQ(riddles[2].text, "Wie viel ist 3 · 3?");
    // Only the first separator splits the line; a later semicolon belongs to the text.
    EXPECT_EQ(riddles[3].text, "Beine; eines Stuhls");
    EXPECT_EQ(read.riddles->ofDigit(7).size(), 1u);
    EXPECT_TRUE(read.riddles->ofDigit(1).empty());
}

TEST(OwnRiddles, NameTheLineAndTheFault) {
    // One character more than the 56 that fit.
    const std::string tooLong(57, 'x');
    const struct {
        const char* name;
        std::string content;
        const char* says;
    } cases[] = {
        {"no digit", "# Kopf\n; Text ohne Ziffer\n",
         "Zeile 2: Vor „;“ oder dem Tabulator muss eine Ziffer von 1 bis 9"},
        {"digit 0", "0; null\n", "Zeile 1: Vor „;“"},
        {"two digits", "7; gut\n12; zwölf\n", "Zeile 2: Vor „;“"},
        {"a word for a digit", "sieben; Zwerge\n", "Zeile 1: Vor „;“"},
        {"no separator", "7 Zwerge\n", "Zeile 1: Nach der Ziffer fehlt „;“ oder ein Tabulator"},
        {"no text", "\n\n7;   \n", "Zeile 3: Nach der Ziffer fehlt der Rätseltext."},
        {"not UTF-8",
         "7; Zwerge\n5; F\xFC"
         "nf\n",
         "Zeile 2: Die Zeile ist kein gültiger UTF-8-Text"},
        {"too long", "3; " + tooLong + "\n", "Zeile 1: Der Rätseltext ist mit 57 Zeichen zu lang"},
        {"a control character", "3; drei\x07\n", "Zeile 1: Der Rätseltext enthält ein Steuerzeichen."},
        {"only comments", "# nichts\n\n", "Die Datei enthält kein Rätsel"},
        {"empty", "", "Die Datei enthält kein Rätsel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OwnRiddlesRead read = readOwnRiddles(c.content);
        EXPECT_FALSE(read.riddles.has_value());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may go on after the quoted words.
        EXPECT_EQ(read.error.rfind(c.says, 0), 0u) << read.error;
    }
    // 56 characters, umlauts counted as one each, still fit.
    EXPECT_TRUE(readOwnRiddles("3; " + std::string(50, 'x') + "äöüÄÖß\n").riddles.has_value());
}

TEST(OwnRiddles, FingerprintFollowsTheRiddlesOnly) {
    // Dereferences the result unchecked, so each content given here must be a valid file.
    const auto print = [](const std::string& content) {
        return readOwnRiddles(content).riddles->fingerprint;
    };
    const std::string base = print("7; Zwerge\n3; Musketiere\n");
    EXPECT_EQ(base.size(), 6u);
    // Finding no other character means that all six are lower-case hexadecimal digits.
    EXPECT_EQ(base.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Same riddles, different file: a comment, a blank line, a tab as separator, padding and other
    // line endings must leave the fingerprint alone.
    EXPECT_EQ(print("# Kommentar\r\n7\tZwerge  \r\n\r\n 3 ; Musketiere"), base);
    EXPECT_NE(print("7; Zwerge\n3; Musketier\n"), base);
    // The order of the riddles counts, as do the text above and the digit below.
    EXPECT_NE(print("3; Musketiere\n7; Zwerge\n"), base);
    EXPECT_NE(print("6; Zwerge\n3; Musketiere\n"), base);
}

// Equal keys mean the same ask in other words: a lead-in, a question form, letter case (umlauts
// too) and the style of quotation marks make no difference.
TEST(RiddleVariety, KeysCompareWhatIsAsked) {
    EXPECT_EQ(riddleKey("Finger einer Hand"), riddleKey("Anzahl der Finger einer Hand"));
    EXPECT_EQ(riddleKey("Wie viele Beine hat eine Spinne?"), riddleKey("Anzahl der Beine einer Spinne"));
    EXPECT_EQ(riddleKey("Ecken eines Würfels"), riddleKey("ECKEN EINES WÜRFELS"));
    EXPECT_EQ(riddleKey("auf Englisch „two“"), riddleKey("auf Englisch \"two\""));
    EXPECT_NE(riddleKey("3 + 4"), riddleKey("3 · 4"));
    EXPECT_NE(riddleKey("Beine einer Spinne"), riddleKey("Beine einer Ameise"));
    // Both sides work out to 7, (3 + 4) · 2 : 2 and 3 + 4 · 2 : 2, yet the keys differ: they
    // compare the wording, not the result, and brackets are part of it.
    EXPECT_NE(riddleKey("(3 + 4) · 2 : 2"), riddleKey("3 + 4 · 2 : 2"));
}

// A language without a value of its own here, such as Swedish, gives other, while a text that
// merely contains a word like "griechischen" stays german. A calculation inside the quotation
// marks does not hide the language.
TEST(RiddleVariety, LanguagesAreReadFromTheText) {
    const struct {
        const char* text;
        RiddleLanguage language;
    } cases[] = {
        {"auf Englisch „two“", RiddleLanguage::englisch},
        {"auf Französisch „deux“", RiddleLanguage::franzoesisch},
        {"auf Latein „duo“", RiddleLanguage::latein},
        {"auf Spanisch „dos“", RiddleLanguage::spanisch},
        {"auf Schwedisch „ett“", RiddleLanguage::other},
        {"auf Englisch „four - one“", RiddleLanguage::englisch},
        {"Anzahl der griechischen Musen", RiddleLanguage::german},
        {"Tage einer Woche", RiddleLanguage::german},
    };
    for (const auto& c : cases)
        EXPECT_EQ(riddleLanguage(c.text), c.language) << c.text;
}

}  // namespace
