#include "app/context_menu_keys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "app/announcer.h"

ContextMenuKeys::ContextMenuKeys(QWidget* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
}

bool ContextMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_ || button_->contextMenuPolicy() != Qt::ActionsContextMenu) return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // The menu key arrives as a context menu event of its own, from the keyboard.
        if (key->key() != Qt::Key_F10 || modifiers != Qt::ShiftModifier) return false;
        openMenu(button_->mapToGlobal(button_->rect().center()), true);
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        openMenu(menu->globalPos(), menu->reason() == QContextMenuEvent::Keyboard);
        return true;
    }
    return false;
}

// As Qt opens an actions context menu, with the caption as the menu's accessible name; from the
// keyboard the menu's name is said and the first entry chosen once the menu shows, which a screen
// reader reads as its focus.
void ContextMenuKeys::openMenu(QPoint globalPosition, bool fromKeyboard) {
    const QList<QAction*> actions = button_->actions();
    if (actions.isEmpty()) return;
    QMenu menu(button_);
    menu.setObjectName(button_->objectName() + QStringLiteral("Menu"));
    const QString title = button_->accessibleName();
    menu.setTitle(title);
    menu.setAccessibleName(title);
    menu.addActions(actions);
    if (fromKeyboard) {
        // Said before the first entry's focus, which a screen reader reads without the menu's name.
        if (Announcer* announcer = Announcer::of(*button_))
            announcer->announce(QStringLiteral("Menü ") + title);
        QAction* first = nullptr;
        for (QAction* action : actions)
            if (!first && !action->isSeparator() && action->isVisible() && action->isEnabled())
                first = action;
        QMetaObject::invokeMethod(
            &menu, [&menu, first] { menu.setActiveAction(first); }, Qt::QueuedConnection);
    }
    menu.exec(globalPosition);
}
