// A search host for tests: records every status text and error box, and can raise the abort flag
// at a chosen progress report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "solver/search_host.h"

class RecordingHost : public SearchHost {
public:
    void showStatus(std::string_view text) override;
    void showError(std::string_view text) override;
    void processPendingEvents() override;
    bool abortRequested() const override { return abort_; }
    void clearAbort() override { abort_ = false; }

    void requestAbort() { abort_ = true; }
    // Raises the abort flag during the progress report whose status text equals `text`.
    void abortAtStatus(std::string text) { abortAtStatus_ = std::move(text); }
    // Runs during every progress report, after the status text.
    void onProcessEvents(std::function<void()> action) { onProcessEvents_ = std::move(action); }

    const std::vector<std::string>& statusLines() const { return statusLines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    int processEventsCalls() const { return processEventsCalls_; }

private:
    bool abort_ = false;
    std::string abortAtStatus_;
    std::function<void()> onProcessEvents_;
    std::vector<std::string> statusLines_;
    std::vector<std::string> errors_;
    int processEventsCalls_ = 0;
};
