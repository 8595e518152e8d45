// quadrelo-sheets: many riddle Sudokus and their answer key in PDF files, for a whole group.
#include <unistd.h>

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <string>

#include "cli/progress_meter.h"
#include "cli/sheet_command.h"
#include "pdf/class_print_size.h"
#include "pdf/sheet_writer.h"
#include "pdf/worksheet_files.h"
#include "worksheet/sheet_texts.h"

namespace {

constexpr int kCannotWrite = 1;
// Below this many tasks the sheet is done before a bar would be worth reading.
constexpr std::uint32_t kTasksWorthABar = 20;

// Qt's notes about its own set-up (a missing runtime folder, say) mean nothing to the user of a
// command-line program; its errors still show.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    // The system's reasons for a failure in the user's language.
    std::setlocale(LC_ALL, "");
    const SheetCommand command = parseSheetCommand(argc, argv);
    std::fputs(command.out.c_str(), stdout);
    std::fputs(command.err.c_str(), stderr);
    if (!command.options) return command.exitCode;
    SheetOptions options = *command.options;

    // The program draws into files only and never opens a window; Qt's own options stay off.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    if (!titleFitsOneLine(options.title)) {
        std::fputs(
            "quadrelo-sheets: --titel: Der Titel ist zu lang für seine Zeile über dem Spielfeld; "
            "bitte kürzen.\nHilfe: quadrelo-sheets --help\n",
            stderr);
        return kUsageError;
    }

    if (options.riddles.forClass()) {
        const int riddles = riddlesInElevenPoints(options);
        if (riddles != options.riddlesPerTask) {
            options.riddlesPerTask = riddles;
            std::fprintf(stderr, "Hinweis: %s\n", elevenPointNote(riddles, setCode(options)).c_str());
        }
    }

    const bool showBar = isatty(STDERR_FILENO) && options.count > kTasksWorthABar;
    ProgressMeter meter(showBar ? stderr : nullptr, sheetPageCount(options));
    const std::uint64_t pages = sheetPageCount(options);
    const WorksheetFilesEnd end = writeWorksheetFiles(options, [&](std::uint64_t done) {
        meter.update(done);
        if (options.progressLines) {
            std::printf("%llu/%llu\n", static_cast<unsigned long long>(done),
                        static_cast<unsigned long long>(pages));
            std::fflush(stdout);
        }
        return true;
    });
    meter.finish();
    if (end.kind == WorksheetFilesEnd::written) return 0;
    std::fprintf(stderr, "quadrelo-sheets: Die Datei „%s“ kann nicht geschrieben werden: %s\n",
                 end.path.c_str(), end.reason.c_str());
    return kCannotWrite;
}
