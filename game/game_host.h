// What the game session needs from whoever plays it: the search's host, plus the plain message
// box, the board's repaint and the events handled once a solver command has finished.
#pragma once

#include <string_view>

#include "grid/cell_grid.h"
#include "solver/search.h"
#include "solver/search_host.h"

class GameHost : public SearchHost {
public:
    // A plain message box with an OK button; returns when it has been closed.
    virtual void showMessage(std::string_view text) = 0;
    // Repaints the board from the session's grids and enables the solver buttons where every given
    // is answered.
    virtual void refreshBoard() = 0;
    // Handles what is waiting once a solver command has its result, before it goes on.
    virtual void settleAfterSearch() = 0;
    // Called whenever the session's busy() may have changed, so the host can enable its controls
    // by GameSession::mayRun.
    virtual void busyChanged() {}
    // Runs one search of a solver command; a host that must know while a search runs wraps it.
    virtual SearchResult runSearch(CellGrid& target, const SearchParams& params) {
        return search(target, params, *this);
    }
};
