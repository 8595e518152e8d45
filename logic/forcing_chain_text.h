// The words of a forcing chain's hint: its start, each way with every digit it places, and where
// the ways meet or clash, read back from the finding's parts and links.
#pragma once

#include <string>
#include <vector>

#include "logic/finding.h"

namespace logic {

// The ways to say it, from the fullest, which names every step, to a short form for a narrow line.
// REQUIRES: a finding of findForcingChains.
std::vector<std::string> forcingChainTexts(const Finding& pattern);

}  // namespace logic
