// Every mouse press anywhere in the window, told before the control pressed acts on it: an
// application-wide event filter that lets the press go on.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class WindowPresses : public QObject {
public:
    WindowPresses(QWidget* window, std::function<void()> pressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> pressed_;
};
