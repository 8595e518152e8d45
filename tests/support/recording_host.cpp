#include "tests/support/recording_host.h"

void RecordingHost::showStatus(std::string_view text) {
    statusLines_.emplace_back(text);
}

void RecordingHost::showError(std::string_view text) {
    errors_.emplace_back(text);
}

void RecordingHost::processPendingEvents() {
    ++processEventsCalls_;
    if (!abortAtStatus_.empty() && !statusLines_.empty() && statusLines_.back() == abortAtStatus_)
        abort_ = true;
    if (onProcessEvents_) onProcessEvents_();
}
