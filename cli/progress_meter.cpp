#include "cli/progress_meter.h"

#include <cmath>

namespace {

constexpr std::uint64_t kBarWidth = 20;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

}  // namespace

std::string progressLine(std::uint64_t done, std::uint64_t total, double pagesPerSecond) {
    const std::uint64_t marks = total > 0 ? done * kBarWidth / total : kBarWidth;
    std::string bar = "[" + std::string(marks, '#') + std::string(kBarWidth - marks, '-') + "]";
    const std::string all = std::to_string(total);
    std::string count = std::to_string(done);
    count.insert(0, all.size() > count.size() ? all.size() - count.size() : 0, ' ');
    return bar + "  " + count + "/" + all + " Seiten  " + std::to_string(std::lround(pagesPerSecond)) +
           " Seiten/s";
}

ProgressMeter::ProgressMeter(std::FILE* terminal, std::uint64_t total)
    : terminal_(terminal), total_(total), start_(Clock::now()), shown_(start_) {}

void ProgressMeter::update(std::uint64_t done) {
    if (!terminal_) return;
    const Clock::time_point now = Clock::now();
    if (done < total_ && now - shown_ < kRedrawInterval) return;
    shown_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
    // Back to the line's start, over the previous bar, and clear what a longer one left.
    std::fprintf(terminal_, "\r%s\x1b[K", progressLine(done, total_, rate).c_str());
    std::fflush(terminal_);
    drawn_ = true;
}

void ProgressMeter::finish() {
    if (!drawn_) return;
    std::fputc('\n', terminal_);
    std::fflush(terminal_);
    drawn_ = false;
}
