#include "sheets/safe_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file's path for the signal handler, which may only make async-signal-safe calls.
char gTemporaryPath[PATH_MAX];

extern "C" void removeTemporaryAndDie(int signalNumber) {
    if (gTemporaryPath[0] != '\0') unlink(gTemporaryPath);
    // Dies of the signal itself, so the shell sees an interrupted program.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// Holds the cleaned signals off while the handlers' path changes.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (const int signalNumber : kCleanedSignals)
            sigaddset(&set, signalNumber);
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

void setHandlerPath(const std::string& path) {
    const SignalsBlocked blocked;
    const std::size_t length = path.size() < PATH_MAX ? path.size() : 0;
    std::memcpy(gTemporaryPath, path.data(), length);
    gTemporaryPath[length] = '\0';
    struct sigaction action {};
    action.sa_handler = length > 0 ? removeTemporaryAndDie : SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kCleanedSignals) {
        struct sigaction old {};
        sigaction(signalNumber, nullptr, &old);
        // A signal ignored by whoever started the program (nohup) stays ignored.
        if (old.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);
    }
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a newly created file gets: read and write for all, less the umask.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

SafeOutput::SafeOutput(std::string target) : target_(std::move(target)) {
    struct stat existing {};
    if (stat(target_.c_str(), &existing) == 0) {
        // Renaming would replace a read-only file, or fail only after all the work.
        if (S_ISDIR(existing.st_mode)) {
            fail(EISDIR);
            return;
        }
        if (access(target_.c_str(), W_OK) != 0) {
            fail(errno);
            return;
        }
    }
    // Hidden beside the target, on the same file system, so the rename is atomic.
    std::string pattern = folderOf(target_) + "/." + nameOf(target_) + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const SignalsBlocked blocked;
    fd_ = mkstemp(buffer.data());
    if (fd_ < 0) {
        fail(errno);
        return;
    }
    temporary_ = buffer.data();
    setHandlerPath(temporary_);
}

SafeOutput::~SafeOutput() {
    discard();
}

bool SafeOutput::commit() {
    if (fd_ < 0) return false;
    if (fchmod(fd_, newFileMode()) != 0 || fsync(fd_) != 0) {
        fail(errno);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) {
        fail(errno);
        return false;
    }
    const SignalsBlocked blocked;
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail(errno);
        return false;
    }
    temporary_.clear();
    setHandlerPath({});
    return true;
}

void SafeOutput::fail(int errorNumber) {
    error_ = std::strerror(errorNumber);
    discard();
}

void SafeOutput::discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (temporary_.empty()) return;
    const SignalsBlocked blocked;
    unlink(temporary_.c_str());
    temporary_.clear();
    setHandlerPath({});
}
