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
    // The riddle list and the popup's field keep the keys for their own text: they claim the keys
    // the platform binds to undo and redo before any shortcut sees them, and a key that still
    // arrives here while one of them has the focus is left to it.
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
