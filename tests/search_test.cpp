#include "solver/search.h"

#include <gtest/gtest.h>

#include "grid/grid_line.h"
#include "tests/support/recording_host.h"

namespace {

constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string withCell(std::string line, int index, char c) {
    line[static_cast<std::size_t>(index)] = c;
    return line;
}

std::string onlyCell(int index, char c) { return withCell(std::string(81, '.'), index, c); }

class SearchTest : public testing::Test {
protected:
    SearchResult solve(const std::string& line, const SearchParams& params = SearchParams::solveProblem()) {
        grid = parseGridLine(line).value();
        return search(grid, params, host);
    }
    std::string result() const { return gridLine(grid); }

    CellGrid grid;
    RecordingHost host;
};

struct StepCase {
    const char* name;
    std::string problem;
    std::uint32_t steps;
    std::string rowA;  // first nine characters of the result
};

TEST_F(SearchTest, KnownStepCountsAndGrids) {
    const StepCase cases[] = {
        {"complete grid", kSolved, 1, "534678912"},
        {"single open cell", withCell(kSolved, 40, '.'), 1, "534678912"},
        {"only A1 = 1", onlyCell(0, '1'), 66, "147286359"},
        {"only E5 = 5", onlyCell(40, '5'), 75, "251794638"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost();
        const SearchResult r = solve(c.problem);
        EXPECT_EQ(r.outcome, SearchOutcome::finished);
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_EQ(result().substr(0, 9), c.rowA);
        EXPECT_EQ(host.statusLines().back(), " Lösung gefunden (" + std::to_string(c.steps) + " Schritte)");
        EXPECT_TRUE(host.errors().empty());
    }
}

}  // namespace
