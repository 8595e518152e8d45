// Writes a file all at once or not at all: the bytes go to a temporary file beside the target,
// which replaces the target only when complete. A failure, or an interrupt (SIGINT, SIGTERM,
// SIGHUP), removes the temporary file and leaves an existing target as it was.
#pragma once

#include <string>

class SafeOutput {
public:
    // Creates the temporary file; where that fails, error() tells why and fd() is -1. One at a
    // time per process: the signal handlers know a single temporary file.
    explicit SafeOutput(std::string target);
    ~SafeOutput();  // removes the temporary file unless committed
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    int fd() const { return fd_; }
    const std::string& error() const { return error_; }

    // Flushes the bytes to disk and renames the temporary file over the target. False, with
    // error() set and the temporary file gone, where that fails.
    bool commit();

private:
    void fail(int errorNumber);
    void discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    std::string error_;
};
