// An independent solution counter for tests and fuzzers: plain backtracking over bit masks, row
// first, so it shares no code with the search it checks.
#pragma once

#include <array>
#include <optional>

// Digits row first (index = row * 9 + column), 0 for an open cell; givens in conflict have no
// solution. Counts solutions up to `limit`; nothing when `budget` guesses did not decide it.
std::optional<int> countSolutions(const std::array<int, 81>& rowFirstDigits, int limit, int budget);

// As above, without a budget.
int countSolutions(const std::array<int, 81>& rowFirstDigits, int limit = 2);
