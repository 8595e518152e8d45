// A one-line progress bar on a terminal: pages done of all pages, and pages per second.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

// "[#########-----------]  450/1000 Seiten  212 Seiten/s", 20 marks wide.
std::string progressLine(std::uint64_t done, std::uint64_t total, double pagesPerSecond);

class ProgressMeter {
public:
    // Draws onto `terminal`; with none it stays silent.
    ProgressMeter(std::FILE* terminal, std::uint64_t total);

    // Redraws at most ten times a second, and always for the last page.
    void update(std::uint64_t done);
    // Ends the bar's line, so later messages start on a line of their own.
    void finish();

private:
    using Clock = std::chrono::steady_clock;
    std::FILE* terminal_;
    std::uint64_t total_;
    Clock::time_point start_;
    Clock::time_point shown_;
    bool drawn_ = false;
};
