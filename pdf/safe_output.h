// Writes files all at once or not at all: the bytes go to a temporary file beside the target,
// which replaces the target only when complete. A failure, or a signal that ends the program
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT), removes the temporary file and leaves an existing
// target as it was. A file size limit makes writes fail (SIGXFSZ is ignored) rather than end the
// program. The target keeps its permission bits; a target that is a symbolic link is written
// through: the link stays and the file it names gets the new content.
#pragma once

#include <initializer_list>
#include <string>

class SafeOutput {
public:
    // Creates the temporary file; where that fails, error() tells why and fd() is -1. At most
    // kMostAtOnce at a time per process: the signal handlers know that many temporary files.
    explicit SafeOutput(std::string target);
    ~SafeOutput();  // removes the temporary file unless committed
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    static constexpr int kMostAtOnce = 4;

    int fd() const { return fd_; }
    const std::string& error() const { return error_; }

    // Flushes the bytes to disk and renames the temporary file over the target. False, with
    // error() set and the temporary file gone, where that fails.
    bool commit();

    // Commits several files as one: all replace their targets, or none does (a target already
    // replaced when a later one fails gets its old content back). False where one fails; its
    // error() tells why, and every temporary file is gone.
    static bool commitAll(std::initializer_list<SafeOutput*> outputs);

private:
    bool prepare();  // the bytes on disk, the file closed, its mode set
    void fail(int errorNumber);
    void discard();

    std::string target_;  // the file written, after any symbolic links
    std::string temporary_;
    int slot_ = -1;  // the signal handlers' entry
    int fd_ = -1;
    int mode_ = 0;
    std::string error_;
};
