#include "app/search_runner.h"

#include <algorithm>

SearchResult SearchRunner::run(CellGrid& target, const SearchParams& params, SearchHost& host) {
    inSteps_.push_back(false);
    changed_();
    // Popped on every way out, a thrown one included, so the stack never keeps a finished search.
    struct Pop {
        SearchRunner& runner;
        ~Pop() {
            runner.inSteps_.pop_back();
            runner.changed_();
        }
    } pop{*this};
    return search(target, params, host);
}

bool SearchRunner::anyInSteps() const {
    return std::ranges::find(inSteps_, true) != inSteps_.end();
}

void SearchRunner::setInnermostInSteps(bool inSteps) {
    if (inSteps_.empty() || inSteps_.back() == inSteps) return;
    inSteps_.back() = inSteps;
    changed_();
}
