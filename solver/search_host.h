// What the search needs from whoever runs it: the window, the command-line tool, tests, benchmarks.
#pragma once

#include <string_view>

class SearchHost {
public:
    virtual ~SearchHost() = default;

    // The status line under the board: progress reports and results.
    virtual void showStatus(std::string_view text) = 0;
    // A modal error box with an OK button; returns when it has been closed.
    virtual void showError(std::string_view text) = 0;
    // Lets the host handle what is waiting (repaints, clicks), nested commands included.
    virtual void processPendingEvents() = 0;
    // The abort flag that "Abbruch" sets. The search clears it once its grid has loaded as a puzzle
    // (a grid with a non-digit text or without any digit leaves it as it is) and reads it once per step.
    virtual bool abortRequested() const = 0;
    virtual void clearAbort() = 0;
};

// A host that shows nothing, handles nothing and never aborts: for rating and timing searches.
class NullSearchHost : public SearchHost {
public:
    void showStatus(std::string_view) override {}
    void showError(std::string_view) override {}
    void processPendingEvents() override {}
    bool abortRequested() const override { return false; }
    void clearAbort() override {}
};
