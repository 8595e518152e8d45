// A focus change that a screen reader should not hear: while a QuietFocus lives, the accessibility
// event that tells of the focus of one widget itself (not of a child it reports) is held back;
// every other event passes.
#pragma once

class QObject;

class QuietFocus {
public:
    explicit QuietFocus(const QObject* widget);
    ~QuietFocus();
    QuietFocus(const QuietFocus&) = delete;
    QuietFocus& operator=(const QuietFocus&) = delete;

private:
    bool installed_ = false;
};
