#include "app/undo_keys.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

UndoKeys::UndoKeys(QWidget* window, std::vector<const QWidget*> ownTextUndo, std::function<void()> undo,
                   std::function<void()> redo)
    : QObject(window), ownTextUndo_(std::move(ownTextUndo)) {
    auto* undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), window);
    auto* redoKey = new QShortcut(window);
    redoKey->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // A text field claims the keys its platform binds to its own undo before any shortcut sees
    // them; the others (Ctrl+Y on most desktops) arrive here and are left to the field.
    connect(undoKey, &QShortcut::activated, this, [this, undo = std::move(undo)] {
        if (!focusKeepsItsOwnUndo()) undo();
    });
    connect(redoKey, &QShortcut::activated, this, [this, redo = std::move(redo)] {
        if (!focusKeepsItsOwnUndo()) redo();
    });
}

bool UndoKeys::focusKeepsItsOwnUndo() const {
    return std::ranges::find(ownTextUndo_, QApplication::focusWidget()) != ownTextUndo_.end();
}
