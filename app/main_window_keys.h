// The window's shortcuts, Enter, Shift+Esc and Ctrl+T, taken before any control of the window can
// see the key: an application-wide event filter, since a focused text field would otherwise
// swallow Enter. Plain Esc is swallowed too; a modal box keeps all its keys.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class MainWindowKeys : public QObject {
public:
    MainWindowKeys(QWidget* window, std::function<void()> enter, std::function<void()> shiftEscape,
                   std::function<void()> controlT);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> enter_;
    std::function<void()> shiftEscape_;
    std::function<void()> controlT_;
};
