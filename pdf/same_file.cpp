/*
 * Compares device and inode where stat finds both files, and resolved paths where it finds
 * neither.
 */
#include "pdf/same_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "pdf/link_path.h"

bool nameSameFile(const std::string& first, const std::string& second) {
    struct stat a {
    }, b{};
    const bool firstExists = stat(first.c_str(), &a) == 0;
    const bool secondExists = stat(second.c_str(), &b) == 0;
    if (firstExists && secondExists) return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (firstExists != secondExists) return false;
    // Without inodes, out.pdf and ./out.pdf still match through their resolved folder.
    return resolvedPath(first) == resolvedPath(second);
}
