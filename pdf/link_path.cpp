/*
 * Splits paths at their last slash and follows links by hand, one hop at a time, since the last
 * name may not exist yet; only the folder is left to realpath.
 */
#include "pdf/link_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kMostLinks = 40;  // as the system's own limit on links in a row

}  // namespace

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A path ending in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string throughLinks(std::string path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat link {};
        // A missing file ends the walk as a plain one does, so a dangling link yields the name it
        // points to.
        if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
        std::vector<char> buffer(PATH_MAX);
        const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) return path;
        const std::string next(buffer.data(), static_cast<std::size_t>(length));
        // A relative link counts from its own folder: out/a.pdf linking to b.pdf leads to
        // out/b.pdf.
        path = next.starts_with('/') ? next : folderOf(path) + "/" + next;
    }
    errno = ELOOP;
    return {};
}

std::string resolvedPath(const std::string& path) {
    std::string target = throughLinks(path);
    if (target.empty()) target = path;
    char folder[PATH_MAX];
    if (realpath(folderOf(target).c_str(), folder) == nullptr) return target;
    return std::string(folder) + "/" + nameOf(target);
}
