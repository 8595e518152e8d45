// The searches on the form's stack, nested ones included: runs each one, counts them and knows
// whether the innermost has begun its steps, so that "Abbruch" shows only where it can stop one
// and the status line keeps its pace only while one runs.
#pragma once

#include <functional>
#include <vector>

#include "grid/cell_grid.h"
#include "solver/search.h"
#include "solver/search_host.h"

class SearchRunner {
public:
    // `changed` runs each time a search starts or ends, or the innermost one's steps begin or end.
    explicit SearchRunner(std::function<void()> changed) : changed_(std::move(changed)) {}

    SearchResult run(CellGrid& target, const SearchParams& params, SearchHost& host);

    bool running() const { return !inSteps_.empty(); }
    // Whether any search on the stack is in its steps: between its first progress report (a failed
    // load or check, or a grid without any digit, ends it before that) and an error of its own.
    bool anyInSteps() const;

    // The innermost search reports progress: it is in its steps.
    void progressReported() { setInnermostInSteps(true); }
    // The innermost search shows an error: its last act, nothing is left to stop.
    void errorShown() { setInnermostInSteps(false); }

private:
    void setInnermostInSteps(bool inSteps);

    std::vector<bool> inSteps_;  // one per running search, the innermost last
    std::function<void()> changed_;
};
