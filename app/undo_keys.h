// The window's undo keys: Ctrl+Z takes back the last change, Ctrl+Y and Ctrl+Shift+Z put it back,
// wherever the focus is, except in the text fields that keep their own text undo.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

class UndoKeys : public QObject {
public:
    UndoKeys(QWidget* window, std::vector<const QWidget*> ownTextUndo, std::function<void()> undo,
             std::function<void()> redo);

private:
    bool focusKeepsItsOwnUndo() const;

    std::vector<const QWidget*> ownTextUndo_;
};
