// Paths of files that may not exist yet, as the sheet and key files are named: the one place that
// follows symbolic links, so that the writer and the same-file guard agree on which file a path
// names.
#pragma once

#include <string>

// The folder part of a path ("." for a bare name, "/" at the top) and its last name.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// The file a path names after following its symbolic links, which may name no file yet (a link
// may name a file still to be made). Empty, with errno set to ELOOP, for a loop of links.
std::string throughLinks(std::string path);

// The absolute path of the file a path names: its links followed, its folder resolved by the
// system. Where the folder does not exist, the path after its links; a loop of links, the path.
std::string resolvedPath(const std::string& path);
