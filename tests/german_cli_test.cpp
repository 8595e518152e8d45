#include "tools/german_cli.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A program with an option of every kind that CLI11 can complain about, parsed for real.
class GermanCliTest : public ::testing::Test {
protected:
    GermanCliTest() {
        speakGerman(app_);
        app_.add_option("--zahl", number_)->transform(wholeNumber(1, 100));
        app_.add_option("--ganz", plain_);
        app_.add_option("--bereich", bounded_)->check(CLI::Range(1, 10));
        app_.add_option("--datei", file_)->check(CLI::ExistingFile);
        app_.add_option("--farbe", colour_)->check(CLI::IsMember({"rot", "blau"}));
        app_.add_option("--paar", pair_)->expected(2);
        CLI::Option* loud = app_.add_flag("--laut");
        app_.add_flag("--leise")->excludes(loud);
        app_.add_option("--mit", with_)->needs("--zahl");
        app_.add_subcommand("machen", "Macht etwas")->add_option("--was", what_)->required();
    }

    void parseArguments(const std::vector<std::string>& arguments) {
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
            result.status = reportParseError(app_, error, 2);
        }
        result.out = testing::internal::GetCapturedStdout();
        result.err = testing::internal::GetCapturedStderr();
        return result;
    }

    CLI::App app_{"Probe", "probe"};
    std::uint32_t number_ = 0;
    int plain_ = 0, bounded_ = 0, with_ = 0;
    std::string file_, colour_, what_;
    std::vector<int> pair_;
};

TEST_F(GermanCliTest, SaysEveryParseErrorInGerman) {
    struct Case {
        std::vector<std::string> arguments;
        const char* german;
    } const cases[] = {
        {{"überzählig"}, "Unerwartetes Argument: überzählig"},
        {{"--unbekannt"}, "Unerwartetes Argument: --unbekannt"},
        {{"machen"}, "--was fehlt, die Angabe ist Pflicht."},
        {{"--zahl"}, "--zahl: Der Wert fehlt."},
        {{"--zahl", "1", "--zahl", "2"}, "--zahl: Zu viele Werte (erlaubt: 1, angegeben: 2)."},
        {{"--zahl", "0"}, "--zahl: '0' ist keine ganze Zahl von 1 bis 100."},
        {{"--zahl", "0x10"}, "--zahl: '0x10' ist keine ganze Zahl von 1 bis 100."},
        {{"--ganz", "sieben"}, "--ganz: 'sieben' ist kein gültiger Wert."},
        {{"--bereich", "11"}, "--bereich: '11' liegt nicht im Bereich 1 bis 10."},
        {{"--datei", "/gibt/es/nicht"}, "--datei: Die Datei /gibt/es/nicht gibt es nicht."},
        {{"--datei", "/"}, "--datei: / ist ein Ordner, keine Datei."},
        {{"--farbe", "grün"}, "--farbe: 'grün' ist keiner der erlaubten Werte {rot,blau}."},
        {{"--paar", "1"}, "--paar: Zu wenige Werte (nötig: 2, angegeben: 1)."},
        {{"--laut", "--leise"}, "--laut und --leise schließen einander aus."},
        {{"--mit", "1"}, "--mit geht nur zusammen mit --zahl."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(parse(c.arguments), std::optional<std::string>(c.german));
    }
}

TEST_F(GermanCliTest, WholeNumbersAreDecimalWithoutLeadingZeros) {
    EXPECT_EQ(parse({"--zahl", "007"}), std::nullopt);
    EXPECT_EQ(number_, 7u) << "not read as octal";
    EXPECT_EQ(parse({"--zahl", "100"}), std::nullopt);
    EXPECT_EQ(number_, 100u);
}

TEST_F(GermanCliTest, ReportsInGermanAndPointsToTheCommandsHelp) {
    EXPECT_EQ(report({"machen"}),
              (Report{2, "", "probe: --was fehlt, die Angabe ist Pflicht.\nHilfe: probe machen --help\n"}));
    const Report help = report({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* line : {"Aufruf: probe [OPTIONEN] [BEFEHL]\n", "\nOptionen:\n", "\nBefehle:\n"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line << " not in\n" << help.out;
}

TEST(GermanCli, ErrorsOutsideTheTemplatesGetAGermanWordToo) {
    EXPECT_EQ(germanErrorText(CLI::HorribleError("something CLI11 never says")), "Ungültiger Aufruf.");
}

TEST(GermanCli, MissingCommandNamesEveryCommand) {
    CLI::App app{"Probe", "probe"};
    speakGerman(app);
    for (const char* name : {"eins", "zwei", "drei"})
        app.add_subcommand(name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(reportMissingCommand(app, 2), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "probe: Es fehlt ein Befehl: eins, zwei oder drei.\nHilfe: probe --help\n");
}

}  // namespace
