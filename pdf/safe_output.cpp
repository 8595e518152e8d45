#include "pdf/safe_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "pdf/link_path.h"

namespace {

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};

// The temporary files' paths for the signal handler, which may only make async-signal-safe calls.
char gTemporaryPaths[SafeOutput::kMostAtOnce][PATH_MAX];

extern "C" void removeTemporariesAndDie(int signalNumber) {
    for (const char* path : gTemporaryPaths)
        if (path[0] != '\0') unlink(path);
    // Dies of the signal itself, so the shell sees an interrupted program.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// Holds the cleaned signals off while the handlers' paths change or files are renamed.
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

bool anyPath() {
    for (const char* path : gTemporaryPaths)
        if (path[0] != '\0') return true;
    return false;
}

// Sets slot `slot` to `path` ("" frees it); the handlers are on while any slot holds a path.
void setHandlerPath(int slot, const std::string& path) {
    const SignalsBlocked blocked;
    const std::size_t length = path.size() < PATH_MAX ? path.size() : 0;
    std::memcpy(gTemporaryPaths[slot], path.data(), length);
    gTemporaryPaths[slot][length] = '\0';
    struct sigaction action {};
    action.sa_handler = anyPath() ? removeTemporariesAndDie : SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kCleanedSignals) {
        struct sigaction old {};
        sigaction(signalNumber, nullptr, &old);
        // A signal ignored by whoever started the program (nohup) stays ignored.
        if (old.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);
    }
}

int freeSlot() {
    for (int slot = 0; slot < SafeOutput::kMostAtOnce; ++slot)
        if (gTemporaryPaths[slot][0] == '\0') return slot;
    return -1;
}

// The mode a newly created file gets: read and write for all, less the umask.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

SafeOutput::SafeOutput(std::string target) : target_(throughLinks(std::move(target))) {
    // Past a file size limit a write fails with EFBIG, which is reported, rather than killing.
    signal(SIGXFSZ, SIG_IGN);
    if (target_.empty()) {
        fail(errno);
        return;
    }
    mode_ = static_cast<int>(newFileMode());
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
        mode_ = static_cast<int>(existing.st_mode & 07777);
    }
    // Hidden beside the target, on the same file system, so the rename is atomic.
    std::string pattern = folderOf(target_) + "/." + nameOf(target_) + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const SignalsBlocked blocked;
    slot_ = freeSlot();
    if (slot_ < 0) {
        fail(EMFILE);
        return;
    }
    fd_ = mkstemp(buffer.data());
    if (fd_ < 0) {
        fail(errno);
        return;
    }
    temporary_ = buffer.data();
    setHandlerPath(slot_, temporary_);
}

SafeOutput::~SafeOutput() {
    discard();
}

bool SafeOutput::prepare() {
    if (fd_ < 0) return false;
    if (fchmod(fd_, static_cast<mode_t>(mode_)) != 0 || fsync(fd_) != 0) {
        fail(errno);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) {
        fail(errno);
        return false;
    }
    return true;
}

bool SafeOutput::commit() {
    return commitAll({this});
}

bool SafeOutput::commitAll(std::initializer_list<SafeOutput*> outputs) {
    for (SafeOutput* output : outputs)
        if (!output->prepare()) {
            for (SafeOutput* other : outputs)
                other->discard();
            return false;
        }
    const SignalsBlocked blocked;
    // Each target already there is kept under a second name until all are replaced.
    std::vector<std::string> kept;
    std::vector<SafeOutput*> done;
    bool failed = false;
    for (SafeOutput* output : outputs) {
        std::string keep = output->temporary_ + ".alt";
        if (link(output->target_.c_str(), keep.c_str()) != 0) keep.clear();
        kept.push_back(keep);
        if (rename(output->temporary_.c_str(), output->target_.c_str()) != 0) {
            output->fail(errno);
            failed = true;
            break;
        }
        done.push_back(output);
    }
    for (std::size_t i = 0; i < done.size(); ++i) {
        if (failed) {
            if (!kept[i].empty())
                rename(kept[i].c_str(), done[i]->target_.c_str());
            else
                unlink(done[i]->target_.c_str());
        } else if (!kept[i].empty()) {
            unlink(kept[i].c_str());
        }
        done[i]->temporary_.clear();
    }
    if (failed && kept.size() > done.size() && !kept.back().empty()) unlink(kept.back().c_str());
    for (SafeOutput* output : outputs)
        output->discard();
    return !failed;
}

void SafeOutput::fail(int errorNumber) {
    error_ = std::strerror(errorNumber);
    discard();
}

void SafeOutput::discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    const SignalsBlocked blocked;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
    if (slot_ >= 0) setHandlerPath(slot_, {});
    slot_ = -1;
}
