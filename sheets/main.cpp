// quadrelo-sheets: many riddle Sudokus and their answer key in one PDF, for a whole group.
#include <unistd.h>

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <string>

#include "sheets/descriptor_device.h"
#include "sheets/progress_meter.h"
#include "sheets/safe_output.h"
#include "sheets/sheet_options.h"
#include "sheets/sheet_writer.h"

namespace {

constexpr int kCannotWrite = 1;
// Below this many tasks the sheet is done before a bar would be worth reading.
constexpr std::uint32_t kTasksWorthABar = 20;

int cannotWrite(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "quadrelo-sheets: Die Datei „%s“ kann nicht geschrieben werden: %s\n", path.c_str(),
                 reason.c_str());
    return kCannotWrite;
}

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
    const SheetOptions& options = *command.options;

    SafeOutput output(options.output);
    if (output.fd() < 0) return cannotWrite(options.output, output.error());

    // The program draws into a file only and never opens a window; Qt's own options stay off.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QGuiApplication application(qtArgc, qtArgv);

    DescriptorDevice file(output.fd());
    const bool showBar = isatty(STDERR_FILENO) && options.count > kTasksWorthABar;
    ProgressMeter meter(showBar ? stderr : nullptr, sheetPageCount(options));
    const bool written = writeSheet(options, file, [&meter](std::uint64_t done) { meter.update(done); });
    meter.finish();
    if (!written)
        return cannotWrite(options.output,
                           file.failed() ? file.reason() : "Der PDF-Schreiber ließ sich nicht starten.");
    if (!output.commit()) return cannotWrite(options.output, output.error());
    return 0;
}
