/*
 * Runs real CLI11 parses and compares the German messages, the exit status and the text on each
 * output stream, as well as the values accepted. The fixture builds one program whose options
 * write into its members; parse yields only the message, while report also goes through the
 * printing and captures both streams. Both rely on CLI11 throwing a ParseError when a parse ends
 * early, a request for help included. The number and level parsers are also called directly,
 * without a program around them.
 */
#include "cli/german_cli.h"

#include <gtest/gtest.h>

#include "cli/level_option.h"
#include "cli/whole_number.h"
#include "logic/techniques.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A program with an option of every kind the command-line programs have, parsed for real.
class GermanCliTest : public ::testing::Test {
protected:
    GermanCliTest() {
        speakGerman(app_);
        // The value lands in the bound member, so a test can read number_ after a parse. A
        // transform may replace the text before CLI11 converts it, while a check can only accept
        // or refuse it.
        app_.add_option("--zahl", number_)->transform(wholeNumber(1, 100));
        app_.add_option("--name", name_)->check(notEmpty("Der Name"));
        app_.add_flag("--laut", loud_);
        addLevelOption(app_, levels_);
        // The required() belongs to --was, not to the subcommand, so a missing --was is an error
        // only once machen is given.
        app_.add_subcommand("machen", "Macht etwas")->add_option("--was", what_)->required();
    }

    void parseArguments(const std::vector<std::string>& arguments) {
        // The first entry is the program's name and is not parsed as an argument. The others point
        // into the strings of arguments, which outlive the parse.
        std::vector<const char*> argv = {"probe"};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        app_.parse(static_cast<int>(argv.size()), argv.data());
    }

    // The German message of the parse, or nothing when it succeeds.
    std::optional<std::string> parse(const std::vector<std::string>& arguments) {
        try {
            parseArguments(arguments);
        } catch (const CLI::ParseError& error) {
            return germanErrorText(error);
        }
        return std::nullopt;
    }

    struct Report {
        // Stays -1 when the parse succeeds, so an accepted command line cannot pass for a reported
        // 0 or 2.
        int status = -1;
        std::string out, err;
        bool operator==(const Report&) const = default;
    };

    // What the program reports for a parse that fails.
    Report report(const std::vector<std::string>& arguments) {
        Report result;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        try {
            parseArguments(arguments);
        } catch (const CLI::ParseError& error) {
            // The 2 is the status for a real error; a request for help is caught here too, but
            // reports 0.
            result.status = reportParseError(app_, error, 2);
        }
        // Fetching the text also ends the capture, so both streams have to be fetched before
        // returning.
        result.out = testing::internal::GetCapturedStdout();
        result.err = testing::internal::GetCapturedStderr();
        return result;
    }

    CLI::App app_{"Probe", "probe"};
    std::uint32_t number_ = 0;
    std::string name_, what_;
    bool loud_ = false;
    LevelRange levels_;
};

TEST_F(GermanCliTest, SaysEveryParseErrorInGerman) {
    struct Case {
        std::vector<std::string> arguments;
        std::string german;
    } const cases[] = {
        {{"überzählig"}, "Unerwartetes Argument: überzählig"},
        {{"--unbekannt"}, "Unerwartetes Argument: --unbekannt"},
        {{"machen"}, "--was fehlt, die Angabe ist Pflicht."},
        {{"--zahl"}, "--zahl: Der Wert fehlt."},
        {{"--zahl", "1", "--zahl", "2"}, "--zahl: Zu viele Werte (erlaubt: 1, angegeben: 2)."},
        {{"--zahl", "0"}, "--zahl: '0' ist keine ganze Zahl von 1 bis 100."},
        {{"--zahl", "0x10"}, "--zahl: '0x10' ist keine ganze Zahl von 1 bis 100."},
        {{"--name", ""}, "--name: Der Name ist leer."},
        {{"--name", "a", "--name", "b"}, "--name: Zu viele Werte (erlaubt: 1, angegeben: 2)."},
        {{"--laut=ja"}, "--laut: 'ja' ist kein gültiger Wert."},
        {{"--stufe", "3-2"},
         "--stufe: '3-2' ist kein Bereich von Stufen: erwartet wird A oder A-B mit 1 ≤ A ≤ B ≤ " +
             std::to_string(logic::kGuessing) +
             " oder mit den Namen sehr leicht, leicht, mittel, schwer, sehr schwer, extrem, nur mit "
             "Probieren."},
        {{"--stufe", "mittelschwer"},
         "--stufe: 'mittelschwer' ist kein Bereich von Stufen: erwartet wird A oder A-B mit 1 ≤ A ≤ B ≤ " +
             std::to_string(logic::kGuessing) +
             " oder mit den Namen sehr leicht, leicht, mittel, schwer, sehr schwer, extrem, nur mit "
             "Probieren."},
    };
    // The cases share one app_. CLI11 drops the results of the previous parse when a new one
    // starts, so the two values counted for a repeated --zahl come from that case alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        // An accepted command line gives nullopt, which differs from any message and so fails the
        // case.
        EXPECT_EQ(parse(c.arguments), std::optional<std::string>(c.german));
    }
}

TEST_F(GermanCliTest, WholeNumbersAreDecimalWithoutLeadingZeros) {
    EXPECT_EQ(parse({"--zahl", "007"}), std::nullopt);
    EXPECT_EQ(number_, 7u) << "not read as octal";
    EXPECT_EQ(parse({"--zahl", "100"}), std::nullopt);
    EXPECT_EQ(number_, 100u);
}

TEST(WholeNumber, LeadingZerosAreDecimalAndEverythingElseIsRefused) {
    // This value tells the bases apart: read as octal it would be 8.
    EXPECT_EQ(parseWholeNumber("010", 0, 100), 10u);
    EXPECT_EQ(parseWholeNumber("0000", 0, 100), 0u);
    // The largest 32-bit value is itself allowed, since the upper limit is inclusive.
    EXPECT_EQ(parseWholeNumber("4294967295", 0, 4294967295u), 4294967295u);
    // 4294967296 is one more than 32 bits hold: cut to that width it would become 0 and fall
    // within 0 to 100. 101 is just past the limit, and the others fail by their form.
    for (const char* refused : {"", "0x10", "-1", "+5", " 5", "5 ", "1.5", "1e3", "4294967296", "101"})
        EXPECT_EQ(parseWholeNumber(refused, 0, 100), std::nullopt) << "'" << refused << "'";
}

TEST(LevelRangeOption, ReadsOneLevelOrARangeWithinTheLadder) {
    const int top = logic::kGuessing;
    const std::string last = std::to_string(top);
    // An empty range means the text must be refused. A band's name gives its lowest level on the
    // left and its highest on the right: with mittel as 6 to 9, "mittel-12" is 6 to 12 and
    // "3-mittel" is 3 to 9, but "10-mittel" would run from 10 down to 9.
    struct Case {
        std::string text;
        std::optional<std::pair<int, int>> range;
    } const cases[] = {
        {"5", {{5, 5}}},
        {"5-7", {{5, 7}}},
        {"05-07", {{5, 7}}},
        {"1-" + last, {{1, top}}},
        {last, {{top, top}}},
        {"7-5", {}},
        {"0", {}},
        {"0-3", {}},
        {"3-" + std::to_string(top + 1), {}},
        {"", {}},
        {"-", {}},
        {"5-", {}},
        {"-5", {}},
        {"5-6-7", {}},
        {"a-b", {}},
        {" 5", {}},
        // A band's name stands for its levels, at either end of a range.
        {"mittel", {{6, 9}}},
        {"Mittel", {{6, 9}}},
        {"sehr leicht", {{1, 3}}},
        {"leicht-schwer", {{4, 15}}},
        {"sehr leicht-extrem", {{1, 28}}},
        {"3-mittel", {{3, 9}}},
        {"mittel-12", {{6, 12}}},
        {"nur mit Probieren", {{top, top}}},
        {"schwer-leicht", {}},
        {"mittelschwer", {}},
        {"sehrleicht", {}},
        {"10-mittel", {}},
    };
    for (const Case& c : cases) {
        const std::optional<LevelRange> parsed = parseLevelRange(c.text, top);
        // Ends the test on a mismatch, so c.range holds a value whenever parsed does below.
        ASSERT_EQ(parsed.has_value(), c.range.has_value()) << "'" << c.text << "'";
        if (parsed) {
            EXPECT_EQ(std::make_pair(parsed->lowest, parsed->highest), *c.range) << c.text;
        }
    }
}

TEST_F(GermanCliTest, ReportsInGermanAndPointsToTheCommandsHelp) {
    // The help line has to name the subcommand in which the error arose, and standard output stays
    // empty.
    EXPECT_EQ(report({"machen"}),
              (Report{2, "", "probe: --was fehlt, die Angabe ist Pflicht.\nHilfe: probe machen --help\n"}));
    const Report help = report({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // Looks only for the usage line and the headings, so options can be added without changing the
    // test.
    for (const char* line : {"Aufruf: probe [OPTIONEN] [BEFEHL]\n", "\nOptionen:\n", "\nBefehle:\n"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line << " not in\n" << help.out;
}

TEST(GermanCli, ErrorsOutsideTheTemplatesGetAGermanWordToo) {
    // This error matches none of the known message patterns, so the general German text must
    // replace CLI11's own.
    EXPECT_EQ(germanErrorText(CLI::HorribleError("something CLI11 never says")), "Ungültiger Aufruf.");
}

TEST(GermanCli, MissingCommandNamesEveryCommand) {
    CLI::App app{"Probe", "probe"};
    speakGerman(app);
    // Three names show both joints of the list: a comma between the earlier ones and "oder" before
    // the last.
    for (const char* name : {"eins", "zwei", "drei"})
        app.add_subcommand(name);
    testing::internal::CaptureStderr();
    // The status passed in comes back as the result, so a caller can return it directly.
    EXPECT_EQ(reportMissingCommand(app, 2), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "probe: Es fehlt ein Befehl: eins, zwei oder drei.\nHilfe: probe --help\n");
}

}  // namespace
