// The window's keys Enter, Esc, Shift+Esc and Ctrl+T, taken before any control of the window can
// see them: an application-wide event filter, since a focused text field would otherwise swallow
// Enter. A modal box keeps all its keys.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class MainWindowKeys : public QObject {
public:
    MainWindowKeys(QWidget* window, std::function<void()> enter, std::function<void()> escape,
                   std::function<void()> shiftEscape, std::function<void()> controlT);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> enter_;
    std::function<void()> escape_;
    std::function<void()> shiftEscape_;
    std::function<void()> controlT_;
};
