#include "grid/edit_history.h"

void EditHistory::record(const CellGrid& before, const CellGrid& after) {
    Step step;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (before.at(i) != after.at(i)) step.push_back({i, before.at(i), after.at(i)});
    if (step.empty()) return;
    steps_.resize(inEffect_);
    steps_.push_back(std::move(step));
    if (steps_.size() > kStepsKept) steps_.pop_front();
    inEffect_ = steps_.size();
}

bool EditHistory::undo(CellGrid& grid) {
    if (inEffect_ == 0) return false;
    for (const CellChange& change : steps_[--inEffect_])
        grid.setAt(change.index, change.before);
    return true;
}

bool EditHistory::redo(CellGrid& grid) {
    if (inEffect_ == steps_.size()) return false;
    for (const CellChange& change : steps_[inEffect_++])
        grid.setAt(change.index, change.after);
    return true;
}

void EditHistory::clear() {
    steps_.clear();
    inEffect_ = 0;
}
