/*
 * Filters the application's key events and calls one of four handlers for Enter, Esc, Shift+Esc or
 * Ctrl+T in one window. A ShortcutOverride is only claimed; the KeyPress that follows runs the
 * handler. Returning true ends the delivery, while false lets an event go on as usual.
 */
#include "app/main_window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

MainWindowKeys::MainWindowKeys(QWidget* window, std::function<void()> enter, std::function<void()> escape,
                               std::function<void()> shiftEscape, std::function<void()> controlT)
    : QObject(window),
      window_(window),
      enter_(std::move(enter)),
      escape_(std::move(escape)),
      shiftEscape_(std::move(shiftEscape)),
      controlT_(std::move(controlT)) {
    qApp->installEventFilter(this);
}

bool MainWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    if (QApplication::activeModalWidget()) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (watched != window_->windowHandle() && !(widget && widget->window() == window_)) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the number pad carries KeypadModifier; left in, it would fail the comparison with
    // NoModifier.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool enter =
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
    const bool escape = key->key() == Qt::Key_Escape;
    const bool shiftEscape = escape && modifiers == Qt::ShiftModifier;
    const bool plainEscape = escape && modifiers == Qt::NoModifier;
    const bool controlT = key->key() == Qt::Key_T && modifiers == Qt::ControlModifier;
    if (!enter && !shiftEscape && !plainEscape && !controlT) return false;

    // Claiming the override keeps any shortcut of a control from taking the key; the key press
    // itself is consumed at its first delivery, the window's, so the focused control never sees it.
    key->accept();
    // Returning before the handlers keeps one stroke from running its action twice, once for the
    // override and once for the press.
    if (event->type() == QEvent::ShortcutOverride) return true;
    if (enter) enter_();
    if (plainEscape) escape_();
    if (shiftEscape) shiftEscape_();
    if (controlT) controlT_();
    return true;
}
