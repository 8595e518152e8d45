// Undo and redo of the work field: each command that changes it is one step, kept as the cells it
// changed, so that a long history costs no more than what was changed.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "grid/cell_grid.h"

class EditHistory {
public:
    // The oldest step is forgotten once this many are kept.
    static constexpr std::size_t kStepsKept = 1000;

    // Records the change from `before` to `after` as one step and forgets every step that was
    // taken back, since it no longer follows from the grid. Equal grids record nothing.
    void record(const CellGrid& before, const CellGrid& after);

    // Takes back the latest step that is in effect. Returns false, leaving the grid as it is,
    // when there is none.
    bool undo(CellGrid& grid);
    // Puts the step taken back last into effect again. Returns false when there is none.
    bool redo(CellGrid& grid);

    void clear();

private:
    struct CellChange {
        int index;
        std::string before;
        std::string after;
    };
    using Step = std::vector<CellChange>;

    std::deque<Step> steps_;
    std::size_t inEffect_ = 0;  // steps_[0, inEffect_) are in the grid; the rest can be redone
};
