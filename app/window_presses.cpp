#include "app/window_presses.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

WindowPresses::WindowPresses(QWidget* window, std::function<void()> pressed)
    : QObject(window), window_(window), pressed_(std::move(pressed)) {
    qApp->installEventFilter(this);
}

bool WindowPresses::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == window_) pressed_();
    return false;
}
