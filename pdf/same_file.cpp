#include "pdf/same_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kMostLinks = 40;  // as the system's own limit on links in a row

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The absolute path of a file that need not exist yet: its folder resolved by the system, its
// own symbolic links followed (a link may name a file still to be made).
std::string resolved(std::string path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat link {};
        if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
        std::vector<char> buffer(PATH_MAX);
        const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) break;
        const std::string next(buffer.data(), static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : folderOf(path) + "/" + next;
    }
    char folder[PATH_MAX];
    if (realpath(folderOf(path).c_str(), folder) == nullptr) return path;
    return std::string(folder) + "/" + nameOf(path);
}

}  // namespace

bool nameSameFile(const std::string& first, const std::string& second) {
    struct stat a {
    }, b{};
    const bool firstExists = stat(first.c_str(), &a) == 0;
    const bool secondExists = stat(second.c_str(), &b) == 0;
    if (firstExists && secondExists) return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (firstExists != secondExists) return false;
    return resolved(first) == resolved(second);
}
