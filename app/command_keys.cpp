#include "app/command_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QWidget>

// The window's keys are watched application-wide: a disabled button's shortcut reaches no one, so
// its key press is the only sign that the player asked.
CommandKeys::CommandKeys(QWidget* window, std::function<void(const QString&)> say,
                         std::function<QString(const QAbstractButton&)> whyNot)
    : QObject(window), window_(window), say_(std::move(say)), whyNot_(std::move(whyNot)) {
    qApp->installEventFilter(this);
}

void CommandKeys::toggleInPlace(QCheckBox* box) {
    boxes_.push_back(box);
}

bool CommandKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        auto* box = qobject_cast<QCheckBox*>(watched);
        if (!box || !box->isEnabled() || !boxes_.contains(box)) return false;
        // QAbstractButton would move the focus to the box first, and a screen reader would read the
        // box with its old state before the click changed it.
        box->click();
        if (!box->hasFocus())
            say_(box->accessibleName() + (box->isChecked() ? QStringLiteral(" an") : QStringLiteral(" aus")));
        return true;
    }
    return event->type() == QEvent::KeyPress && refusedKey(*event);
}

bool CommandKeys::refusedKey(const QEvent& event) {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QApplication::activeWindow() != window_)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (!(key.modifiers() & Qt::AltModifier)) return false;
    const QKeySequence pressed(key.keyCombination());
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        if (button->isEnabled() || button->shortcut().isEmpty() || button->shortcut() != pressed) continue;
        const QString why = whyNot_(*button);
        if (why.isEmpty()) return false;
        say_(why);
        return true;
    }
    return false;
}
