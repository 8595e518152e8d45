/*
 * Prints new Sudokus of one level, tops up a bank file or regrades one, with one of these tasks
 * per run. CLI11 fills MakeOptions while parsing, and the final callback then rejects options that
 * do not go together. runMake picks the task from the file names that are set and checks no
 * conflicts itself, so it depends on that callback having passed. Both bank tasks parse the whole
 * text before opening the file for writing, so a bad line leaves the bank as it was.
 */
#include "tools/make_commands.h"

#include <array>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "cli/german_cli.h"
#include "cli/whole_number.h"
#include "levels/puzzle_bank.h"
#include "levels/puzzle_maker.h"
#include "logic/techniques.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    // An empty file makes this insertion set failbit on `content`, not on `in`, so it still counts
    // as read and gives an empty text.
    content << in.rdbuf();
    text = content.str();
    return !in.bad();
}

// The casts lose nothing, because addMakeCommand limits both values to ranges that fit an int.
int makeLevel(const MakeOptions& options, std::ostream& out) {
    for (const BankPuzzle& puzzle :
         makePuzzles(static_cast<int>(options.level), static_cast<int>(options.count), options.seed))
        out << bankLine(puzzle) << '\n';
    return 0;
}

int fillBankFile(const MakeOptions& options, std::ostream& out, std::ostream& err) {
    std::string text;
    // A file that cannot be opened here is taken as an empty bank, which lets a first run create
    // it.
    std::ifstream probe(options.bank);
    if (probe && !readFile(options.bank, text)) {
        err << "Fehler: Die Bank " << options.bank << " lässt sich nicht lesen.\n";
        return 1;
    }
    int badLine = 0;
    std::vector<BankPuzzle> bank = parseBank(text, &badLine);
    if (badLine != 0) {
        err << "Fehler: Zeile " << badLine << " der Bank " << options.bank << " ist keine Bankzeile.\n";
        return 1;
    }
    // Append mode keeps the existing lines and creates a file that is not there yet. Opening
    // before the search makes an unwritable path fail at once rather than after a long run.
    std::ofstream file(options.bank, std::ios::app | std::ios::binary);
    if (!file) {
        err << "Fehler: In die Bank " << options.bank << " lässt sich nicht schreiben.\n";
        return 1;
    }
    // A resumed run goes on from another seed than the run before it, so it meets other puzzles.
    const auto seed = static_cast<std::uint32_t>(options.seed + bank.size());
    using Clock = std::chrono::steady_clock;
    // With 0 minutes this moment has passed by the time it is compared, so the callback below must
    // test for 0 first. A steady clock keeps the limit independent of changes to the system time.
    const Clock::time_point end = Clock::now() + std::chrono::minutes(options.minutes);
    // With --seed 1 and 340 puzzles in the bank, the seed passed on is 341. Each puzzle is flushed
    // as it arrives, so an interrupted run keeps what it has found. The time limit acts only when
    // fillBank asks the first callback.
    fillBank(
        bank, static_cast<int>(options.perLevel), seed,
        [&] { return options.minutes == 0 || Clock::now() < end; },
        [&](const BankPuzzle& puzzle) { file << bankLine(puzzle) << '\n'
                                             << std::flush; });
    // A stream stays failed after an error, so this one test catches a failed write of any puzzle
    // above. Lines written before the failure remain in the file.
    if (!file) {
        err << "Fehler: In die Bank " << options.bank << " lässt sich nicht schreiben.\n";
        return 1;
    }
    // Indexed by the level itself, hence the extra slot for 0. Levels above kLastRemovingLevel are
    // counted but not printed.
    std::array<int, logic::kGuessing + 1> counts{};
    for (const BankPuzzle& puzzle : bank)
        if (puzzle.level <= logic::kGuessing) ++counts[static_cast<std::size_t>(puzzle.level)];
    for (int level = 1; level <= logic::kLastRemovingLevel; ++level)
        out << "Stufe " << level << ": " << counts[static_cast<std::size_t>(level)] << '\n';
    return 0;
}

int relabelBankFile(const MakeOptions& options, std::ostream& out, std::ostream& err) {
    std::string text;
    if (!readFile(options.relabel, text)) {
        err << "Fehler: Die Bank " << options.relabel << " lässt sich nicht lesen.\n";
        return 1;
    }
    int badLine = 0;
    const std::optional<Relabelled> relabelled = relabelBank(text, &badLine);
    if (!relabelled) {
        err << "Fehler: Zeile " << badLine << " der Bank " << options.relabel << " ist keine Bankzeile.\n";
        return 1;
    }
    // Opening with trunc empties the file at once, so a bank without changes is not opened for
    // writing at all.
    if (relabelled->changed > 0 || relabelled->dropped > 0) {
        std::ofstream file(options.relabel, std::ios::trunc | std::ios::binary);
        file << relabelled->text;
        // The explicit flush brings a write error out while it can still be reported; the
        // destructor would drop it. A failed open ends up here as well, since the stream is then
        // already in a failed state.
        if (!file.flush()) {
            err << "Fehler: In die Bank " << options.relabel << " lässt sich nicht schreiben.\n";
            return 1;
        }
    }
    out << "Neu eingestuft: " << relabelled->changed << '\n';
    out << "Entfernt (nicht genau eine Lösung): " << relabelled->dropped << '\n';
    return 0;
}

}  // namespace

CLI::App* addMakeCommand(CLI::App& app, MakeOptions& options) {
    CLI::App* make = app.add_subcommand(
        "make", "Macht neue Sudokus mit genau einer Lösung auf einer Stufe, oder füllt und pflegt die Bank");
    make->footer(
        "make --stufe N --count K --seed S schreibt K Sudokus der Stufe N, je Zeile die Stufe und die 81\n"
        "Felder ('.' für ein leeres Feld). make --bank DATEI --je K füllt die Bank bis zu K Sudokus je "
        "Stufe\n"
        "auf und hängt die neuen an; make --relabel DATEI stuft jede Zeile der Bank neu ein.");
    CLI::Option* level =
        make->add_option("--stufe", options.level,
                         "Die Stufe der Sudokus, 1 bis " + std::to_string(logic::kLastRemovingLevel))
            ->transform(wholeNumber(1, logic::kLastRemovingLevel));
    CLI::Option* count = make->add_option("--count", options.count, "Anzahl der Sudokus, 1 bis 100000")
                             ->capture_default_str()
                             ->transform(wholeNumber(1, 100000));
    CLI::Option* seed =
        make->add_option("--seed", options.seed, "Startwert des Zufallsgenerators, 0 bis 4294967295")
            ->capture_default_str()
            ->transform(wholeNumber(0, kLargestWholeNumber));
    // runMake reads an empty name as "not chosen", so an empty value has to be refused here or the
    // run would fall through to makeLevel.
    CLI::Option* bank = make->add_option("--bank", options.bank, "Die Bankdatei, die aufgefüllt wird")
                            ->option_text("DATEI")
                            ->check(notEmpty("Die Bankdatei"));
    CLI::Option* perLevel =
        make->add_option("--je", options.perLevel, "Sudokus je Stufe in der Bank, 1 bis 100000")
            ->capture_default_str()
            ->transform(wholeNumber(1, 100000));
    CLI::Option* minutes =
        make->add_option("--minuten", options.minutes,
                         "Hört nach so vielen Minuten auf (0: erst, wenn die Bank voll ist)")
            ->capture_default_str()
            ->transform(wholeNumber(0, 100000));
    CLI::Option* relabel =
        make->add_option("--relabel", options.relabel, "Die Bankdatei, die neu eingestuft wird")
            ->option_text("DATEI")
            ->check(notEmpty("Die Bankdatei"));
    // The callback runs after this function has returned, so it copies the option pointers;
    // capturing these locals by reference would leave it dangling. Its ValidationError is a
    // ParseError, which main reports like any other usage error.
    make->final_callback([=] {
        const std::array<const CLI::Option*, 3> tasks{level, bank, relabel};
        const CLI::Option* chosen = nullptr;
        for (const CLI::Option* task : tasks) {
            // An option tests true only when it was given; a default value does not count. With
            // --stufe 3 --bank x, `chosen` is already --stufe when --bank comes up, and the error
            // names both.
            if (!*task) continue;
            if (chosen)
                throw CLI::ValidationError(chosen->get_name() + " und " + task->get_name() +
                                           " gehen nicht zusammen.");
            chosen = task;
        }
        if (!chosen) throw CLI::ValidationError("Es fehlt --stufe, --bank oder --relabel.");
        for (const CLI::Option* option : {count, perLevel, minutes}) {
            // --count belongs to --stufe, the other two to --bank: --stufe 3 --je 50 fails with
            // "--je gilt nur mit --bank."
            const CLI::Option* needed = option == count ? level : bank;
            if (*option && chosen != needed)
                throw CLI::ValidationError(option->get_name() + " gilt nur mit " + needed->get_name() + ".");
        }
        // Checked apart from the loop because --seed goes with two tasks, not one.
        if (*seed && chosen == relabel)
            throw CLI::ValidationError("--seed gilt nur mit --stufe oder --bank.");
    });
    return make;
}

int runMake(const MakeOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.relabel.empty()) return relabelBankFile(options, out, err);
    if (!options.bank.empty()) return fillBankFile(options, out, err);
    return makeLevel(options, out);
}
