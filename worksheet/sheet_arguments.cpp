/*
 * Lists the options as separate arguments, a value following its flag as an element of its own, so
 * a title with blanks stays one argument.
 */
#include "worksheet/sheet_arguments.h"

std::vector<std::string> sheetArguments(const SheetOptions& options) {
    std::vector<std::string> arguments{"--satz", setCode(options), "-o", options.output};
    if (options.answers) arguments.push_back("--answers");
    if (!options.answerFile.empty()) arguments.insert(arguments.end(), {"--loesungen", options.answerFile});
    if (options.headerBand) arguments.push_back("--kopf");
    if (!options.title.empty()) arguments.insert(arguments.end(), {"--titel", options.title});
    if (options.progressLines) arguments.push_back("--fortschritt");
    return arguments;
}
