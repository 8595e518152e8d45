// Whether two paths name one file, however they are written: relative or absolute, through
// symbolic links, or as two hard links of one file (the same device and inode).
#pragma once

#include <string>

bool nameSameFile(const std::string& first, const std::string& second);
