#include "worksheet/sheet_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/sheet_command.h"
#include "logic/techniques.h"

namespace {

// What quadrelo-sheets makes of the arguments, as its own parser reads them.
SheetCommand parsed(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"quadrelo-sheets"};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    return parseSheetCommand(static_cast<int>(argv.size()), argv.data());
}

// Options as the worksheet dialog fills them in: a header band always, progress lines for its bar.
SheetOptions fromTheDialog(std::uint32_t seed, std::uint32_t count) {
    SheetOptions options;
    options.seed = seed;
    options.count = count;
    options.output = "Klasse 5a.pdf";
    options.headerBand = true;
    options.progressLines = true;
    return options;
}

// Every choice the dialog offers, and texts that a parser could take for options or split, come
// back from the program's parser as the options they were built from.
TEST(SheetArguments, TheProgramReadsBackWhatTheDialogChose) {
    struct Case {
        const char* name;
        SheetOptions options;
    };
    std::vector<Case> cases;
    cases.push_back({"the defaults", fromTheDialog(7, 28)});
    {
        SheetOptions o = fromTheDialog(4294967295u, 100000);
        o.lowestLevel = 3;
        o.highestLevel = 9;
        o.riddlesPerTask = 12;
        o.answers = true;
        cases.push_back({"levels, riddles, the key appended, the largest seed and count", o});
    }
    {
        SheetOptions o = fromTheDialog(0, 1);
        o.lowestLevel = logic::kGroupedAIC;
        o.highestLevel = logic::kGroupedAIC;
        o.riddles.highestGrade = 5;
        o.riddles.topics = TopicSet::none();
        o.riddles.topics.add(RiddleTopic::geometrie);
        o.answerFile = "Klasse 5a-Loesungen.pdf";
        o.title = "Klasse 5a, Woche 3: Brüche";
        cases.push_back({"the top level alone, a grade and a topic, a separate key, a title", o});
    }
    {
        SheetOptions o = fromTheDialog(1, 2);
        o.title = "--kopf";
        o.output = "-o";
        o.answerFile = "-Loesungen.pdf";
        cases.push_back({"a title and files that look like options", o});
    }
    {
        SheetOptions o = fromTheDialog(1, 2);
        o.title = "-5a";
        o.output = "/tmp/a b/„Satz“ 1.pdf";
        cases.push_back({"a title with a leading dash, a path with blanks and quote marks", o});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetCommand command = parsed(sheetArguments(c.options));
        EXPECT_EQ(command.exitCode, 0) << command.err;
        ASSERT_TRUE(command.options.has_value()) << command.err;
        EXPECT_EQ(*command.options, c.options);
    }
}

}  // namespace
