// The context menu of a button for the keyboard as well as the mouse: Shift+F10 and the menu key
// open it over the focused button, its first entry chosen, so a screen reader hears the menu's
// title (the button's caption) and that entry; a right click opens it as before, with the title.
#pragma once

#include <QObject>

class QAction;
class QWidget;

class ContextMenuKeys : public QObject {
public:
    // The menu of `button`'s actions (its context menu policy stays Qt::ActionsContextMenu).
    explicit ContextMenuKeys(QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenu(QPoint globalPosition, bool fromKeyboard);

    QWidget* button_;
};
