// The form's count of running searches, nested ones included: one of these lives for as long as
// one search (or a command that must count as one) runs. Only the form's own files include it.
#pragma once

#include <QMetaObject>

#include "app/tfquadrelo.h"

class Tfquadrelo::RunningSearch {
public:
    explicit RunningSearch(Tfquadrelo& form) : form_(form), outer_(form.innermostSearch_) {
        form_.innermostSearch_ = this;
        ++form_.searchesRunning_;
        form_.applySearchState();
    }
    ~RunningSearch() {
        form_.innermostSearch_ = outer_;
        --form_.searchesRunning_;
        if (inSteps_) --form_.searchesInSteps_;
        form_.flushStatus();
        form_.applySearchState();
        // The window closes only once no search is left on the stack, from the event loop.
        if (!form_.searchRunning() && form_.closeWhenIdle_)
            QMetaObject::invokeMethod(&form_, &QWidget::close, Qt::QueuedConnection);
    }
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;

    // A search is in its steps from its first progress report on (a failed load or check, or a
    // grid without any digit, ends it before that) until an error of its own ends them.
    void setInSteps(bool inSteps) {
        if (inSteps == inSteps_) return;
        inSteps_ = inSteps;
        form_.searchesInSteps_ += inSteps ? 1 : -1;
        form_.applySearchState();
    }

private:
    Tfquadrelo& form_;
    RunningSearch* outer_;
    bool inSteps_ = false;
};
