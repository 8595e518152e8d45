// quadrelo-tool: makes tasks as "Neue Aufgabe" does and solves grids as "Problem lösen" does, from the
// command line, so scripts and tests can reproduce both without a window.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/german_cli.h"
#include "cli/level_option.h"
#include "cli/riddle_options.h"
#include "cli/whole_number.h"
#include "grid/grid_line.h"
#include "levels/level_draw.h"
#include "solver/search.h"
#include "speech/spoken_riddle.h"
#include "task/lcg.h"
#include "task/task_generator.h"
#include "tools/grid_lines.h"
#include "tools/hint_commands.h"
#include "tools/make_commands.h"

namespace {

constexpr int kUsageError = 2;

struct TaskOptions {
    std::uint32_t seed = 0;
    std::uint32_t count = 1;
    LevelRange levels;
    RiddleChoice riddles;
};

struct SolveOptions {
    std::uint32_t interval = SearchParams::solveProblem().progressInterval;
    std::uint32_t abortAt = 0;
    bool abortRequested = false;
    bool verbose = false;
};

void addTaskCommand(CLI::App& app, TaskOptions& options) {
    CLI::App* task = app.add_subcommand("task", "Macht Aufgaben, wie \"Neue Aufgabe\" sie macht");
    task->add_option("--seed", options.seed, "Startwert des Zufallsgenerators, 0 bis 4294967295")
        ->required()
        ->transform(wholeNumber(0, kLargestWholeNumber));
    task->add_option("--count", options.count,
                     "Anzahl der Aufgaben, nacheinander aus dem einen Generator, 1 bis 4294967295")
        ->capture_default_str()
        ->transform(wholeNumber(1, kLargestWholeNumber));
    addLevelOption(*task, options.levels);
    addRiddleOptions(*task, options.riddles);
}

void addSolveCommand(CLI::App& app, SolveOptions& options) {
    CLI::App* solve =
        app.add_subcommand("solve", "Löst jede Zeile der Standardeingabe, wie \"Problem lösen\" es tut");
    solve->footer(
        "Jede Zeile hält 81 Zeichen, Zeile A zuerst, darin Spalte 1 zuerst: '.' für ein leeres Feld, jedes\n"
        "andere Zeichen ist der Text des Feldes. Zu jeder Zeile schreibt solve eine Zeile: das Ergebnis\n"
        "(finished, aborted, no-solution, faulty, not-a-number oder no-puzzle), die Schritte und das\n"
        "Gitter nach der Suche.");
    solve
        ->add_option("--interval", options.interval,
                     "Schritte zwischen zwei Fortschrittsmeldungen, 1 bis 4294967295")
        ->capture_default_str()
        ->transform(wholeNumber(1, kLargestWholeNumber));
    solve
        ->add_option_function<std::uint32_t>(
            "--abort-at",
            [&options](std::uint32_t steps) {
                options.abortAt = steps;
                options.abortRequested = true;
            },
            "Drückt \"Abbruch\" während der Fortschrittsmeldung dieser Schrittzahl, 0 bis 4294967295")
        ->transform(wholeNumber(0, kLargestWholeNumber));
    solve->add_flag("--verbose", options.verbose,
                    "Schreibt jeden Statustext und jede Fehlermeldung auf die Standardfehlerausgabe");
}

// Nine lines of nine characters, row A first: the digit, or '.' for an empty cell.
void printGivens(const CellGrid& givens, std::ostream& out) {
    // Givens are single digits, so the line has one byte per cell.
    const std::string line = gridLine(givens);
    for (int row = 0; row < CellGrid::kSide; ++row)
        out.write(line.data() + row * CellGrid::kSide, CellGrid::kSide).put('\n');
}

int runTask(const TaskOptions& options, std::ostream& out, std::ostream& err) {
    warnOfFewSudokus(options.levels, options.count, err);
    Lcg rng(options.seed);
    LevelDraw draw(options.levels);
    for (std::uint32_t k = 0; k < options.count; ++k) {
        if (k > 0) out.put('\n');
        const Task task = draw.nextTask(rng, options.riddles);
        printGivens(task.givens, out);
        for (const std::string& line : task.riddleLines)
            out << line << '\n';
    }
    return 0;
}

// The window's part in a search, played on the command line: texts go to the log when there is one,
// and "Abbruch" is pressed while the progress report with the chosen status text is handled.
class ToolHost final : public SearchHost {
public:
    ToolHost(std::ostream* log, std::optional<std::string_view> abortStatus)
        : log_(log), abortStatus_(abortStatus) {}

    void showStatus(std::string_view text) override {
        write(text);
        atAbortReport_ = abortStatus_ && text == *abortStatus_;
    }
    void showError(std::string_view text) override { write(text); }
    void processPendingEvents() override {
        if (atAbortReport_) abort_ = true;
    }
    bool abortRequested() const override { return abort_; }
    void clearAbort() override { abort_ = false; }

private:
    void write(std::string_view text) {
        if (log_) *log_ << text << '\n';
    }

    std::ostream* log_;
    std::optional<std::string_view> abortStatus_;
    bool atAbortReport_ = false;
    bool abort_ = false;
};

// One riddle a line in, its spoken form a line out: what F4 on the board says after the cell's name.
int runReadAloud(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        out << spokenRiddle(line) << '\n';
    }
    return 0;
}

int runSolve(const SolveOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    SearchParams params = SearchParams::solveProblem();
    params.progressInterval = options.interval;
    std::optional<std::string> abortStatus;
    if (options.abortRequested) abortStatus = withStepCount(params.progressText, options.abortAt);

    return forEachGridLine(in, err, [&](CellGrid& grid) {
        // A fresh host per line: every line starts as a new command with the abort flag clear.
        ToolHost host(options.verbose ? &err : nullptr, abortStatus);
        const SearchResult result = search(grid, params, host);
        out << outcomeName(result.outcome) << ' ' << result.steps << ' ' << gridLine(grid) << '\n';
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    CLI::App app{"Quadrelo auf der Kommandozeile: Aufgaben machen und Gitter lösen.", "quadrelo-tool"};
    speakGerman(app);
    // At most one command here; a missing one is reported below, after CLI11 has named any unknown word.
    app.require_subcommand(0, 1);
    TaskOptions taskOptions;
    SolveOptions solveOptions;
    addTaskCommand(app, taskOptions);
    addSolveCommand(app, solveOptions);
    HintOptions hintOptions;
    const CLI::App* hint = addHintCommand(app, hintOptions);
    RateOptions rateOptions;
    const CLI::App* rate = addRateCommand(app, rateOptions);
    const CLI::App* readAloud = app.add_subcommand(
        "vorlesen",
        "Liest Rätsel von der Standardeingabe, eines je Zeile, und schreibt je Zeile, wie F4 es vorliest");
    MakeOptions makeOptions;
    const CLI::App* make = addMakeCommand(app, makeOptions);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return reportParseError(app, error, kUsageError);
    }

    if (app.got_subcommand("task")) return runTask(taskOptions, std::cout, std::cerr);
    if (app.got_subcommand("solve")) return runSolve(solveOptions, std::cin, std::cout, std::cerr);
    if (hint->parsed()) return runHint(hintOptions, std::cin, std::cout, std::cerr);
    if (rate->parsed()) return runRate(rateOptions, std::cin, std::cout, std::cerr);
    if (readAloud->parsed()) return runReadAloud(std::cin, std::cout);
    if (make->parsed()) return runMake(makeOptions, std::cout, std::cerr);
    return reportMissingCommand(app, kUsageError);
}
