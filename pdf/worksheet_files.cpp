#include "pdf/worksheet_files.h"

#include <memory>

#include "pdf/descriptor_device.h"
#include "pdf/safe_output.h"
#include "pdf/sheet_writer.h"

namespace {

const char* const kWriterDidNotStart = "Der PDF-Schreiber ließ sich nicht starten.";

WorksheetFilesEnd cannotWrite(const std::string& path, const std::string& reason) {
    return {WorksheetFilesEnd::cannotWrite, path, reason};
}

}  // namespace

WorksheetFilesEnd writeWorksheetFiles(const SheetOptions& options,
                                      const std::function<bool(std::uint64_t)>& pageDone) {
    SafeOutput sheet(options.output);
    if (sheet.fd() < 0) return cannotWrite(options.output, sheet.error());
    std::unique_ptr<SafeOutput> key;
    if (!options.answerFile.empty()) {
        key = std::make_unique<SafeOutput>(options.answerFile);
        if (key->fd() < 0) return cannotWrite(options.answerFile, key->error());
    }

    DescriptorDevice sheetFile(sheet.fd());
    std::unique_ptr<DescriptorDevice> keyFile;
    if (key) keyFile = std::make_unique<DescriptorDevice>(key->fd());
    switch (writeSheet(options, sheetFile, keyFile.get(), pageDone)) {
        case SheetEnd::cancelled:
            return {WorksheetFilesEnd::cancelled, {}, {}};
        case SheetEnd::failed:
            if (keyFile && keyFile->failed()) return cannotWrite(options.answerFile, keyFile->reason());
            return cannotWrite(options.output, sheetFile.failed() ? sheetFile.reason() : kWriterDidNotStart);
        case SheetEnd::written:
            break;
    }
    if (key) {
        if (!SafeOutput::commitAll({&sheet, key.get()}))
            return sheet.error().empty() ? cannotWrite(options.answerFile, key->error())
                                         : cannotWrite(options.output, sheet.error());
    } else if (!sheet.commit()) {
        return cannotWrite(options.output, sheet.error());
    }
    return {};
}
