// The words of a forcing chain's hint: its start, each way with every digit it places, and where
// the ways meet or clash, read back from the finding's parts and links.
#pragma once

#include <string>
#include <vector>

#include "logic/finding.h"

namespace logic {

// The whole argument in words for the ear and the command line: the start, every way with each digit
// it places, and where the ways meet or clash, with no sign a screen reader spells out.
// REQUIRES: a finding of findForcingChains.
std::string forcingChainSentence(const Finding& pattern);

// The ways to say it, from the fullest, which names every step, to a short form for a narrow line.
// REQUIRES: a finding of findForcingChains.
std::vector<std::string> forcingChainTexts(const Finding& pattern);

}  // namespace logic
