#include "task/lcg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Lcg, FirstDrawsFromSeedOne) {
    Lcg rng(1);
    EXPECT_EQ(rng.below(100), 3u);
    // The first disguise pass of the seed-1 task: its row, column, band and stack draws.
    const std::vector<std::uint32_t> expected = {2, 0, 0, 2, 0, 0, 1, 1, 0, 1, 0, 2, 0, 0, 2, 1, 2};
    std::vector<std::uint32_t> drawn;
    for (std::size_t i = 0; i < expected.size(); ++i)
        drawn.push_back(rng.below(3));
    EXPECT_EQ(drawn, expected);
}

TEST(Lcg, RealDrawIsTheNewSeedOverTwoToThe32) {
    Lcg rng(1);
    EXPECT_DOUBLE_EQ(rng.real(), 134775814.0 / 4294967296.0);
    EXPECT_EQ(rng.seed(), 134775814u);

    Lcg top(0xFFFFFFFFu);  // the seed wraps modulo 2^32
    top.below(2);
    EXPECT_EQ(top.seed(), static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1ull));
}

TEST(Lcg, DrawsStayBelowTheirBound) {
    Lcg rng(0);
    for (int i = 0; i < 10000; ++i) {
        EXPECT_LT(rng.below(9), 9u);
        const double x = rng.real();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    EXPECT_EQ(rng.below(1), 0u);
}

}  // namespace
