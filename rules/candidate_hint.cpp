#include "rules/candidate_hint.h"

#include <bitset>
#include <string>

#include "grid/text.h"

namespace {

// The digit an entry rules out, read leniently: anything but "1" to "9" rules out nothing.
int entryDigit(const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') return 0;
    return text[0] - '0';
}

}  // namespace

void giveCandidateHint(CellGrid& work) {
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 9; ++row) {
            if (isCountedCell(work.cell(column, row))) continue;
            std::bitset<10> taken;
            const auto mark = [&](int c, int r) {
                if (isCountedCell(work.cell(c, r)))
                    taken.set(static_cast<std::size_t>(entryDigit(work.cell(c, r))));
            };
            for (int c = 0; c < 9; ++c)
                mark(c, row);
            for (int r = 0; r < 9; ++r)
                mark(column, r);
            for (int c = column / 3 * 3; c < column / 3 * 3 + 3; ++c)
                for (int r = row / 3 * 3; r < row / 3 * 3 + 3; ++r)
                    mark(c, r);
            std::string candidates;
            for (int digit = 1; digit <= 9; ++digit)
                if (!taken.test(static_cast<std::size_t>(digit)))
                    candidates += static_cast<char>('0' + digit);
            if (!candidates.empty()) work.setCell(column, row, std::move(candidates));
        }
    }
}
