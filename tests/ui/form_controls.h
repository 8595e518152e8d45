// For the window's tests, benchmarks and tools: its controls found by object name, where the
// layout puts them, and a player's hands: presses on cells, entries through the popup, keys
// through the window, and answers to the program's boxes.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/tfquadrelo.h"

// A wait's deadline in milliseconds: `ms`, enough for the optimized window on a busy machine, times
// the factor by which the build's slower trees (the sanitizers') run their programs slower
// (QUADRELO_WAIT_FACTOR, set for their tests).
int waitMs(int ms = 5000);

template <typename T>
T* findControl(const QWidget& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// The base of the window's test classes: the window under test, its controls by object name and
// its status line.
class WindowTest : public QObject {
protected:
    template <typename T>
    T* control(const char* name) const {
        return findControl<T>(*form, name);
    }
    QString status() const;

    std::unique_ptr<Tfquadrelo> form;
};

// A control's rectangle in window pixels.
inline QRect placeInWindow(const QWidget& form, const char* name) {
    const QWidget* widget = findControl<QWidget>(form, name);
    return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
}

struct ControlPlace {
    const char* name;
    QRect place;
};

// The panels and controls of the window, where the layout puts them in the 1075 x 698 window.
const std::vector<ControlPlace>& windowControlPlaces();

// A point of a cell in the board's pixels, as the board's geometry places the cell: `within`
// counts from the cell's top-left corner, the centre by default. Column and row 1 to 9.
QPoint cellPoint(const QWidget& form, int column, int row, QPoint within = {24, 24});

// A key as the keyboard gives it: through the window, so the window's own keys see it first.
void pressKey(QWidget& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A press with the mouse on the cell's point.
void pressCell(QWidget& form, int column, int row, Qt::MouseButton button = Qt::LeftButton,
               QPoint within = {24, 24});

// Presses the cell, puts the text into the popup over what it shows and commits with Enter.
// A popup that did not open (a search runs) gets no text.
void enterIntoCell(QWidget& form, int column, int row, const QString& text);

// Enters each "E5=7" as a player names it: the cell's row letter, its column digit and the text
// committed into it.
void enterEntries(QWidget& form, const QStringList& entries);

// Answers every modal message box that opens while it lives, as a player would: reads it and
// presses OK. Given a control, it also notes whether that control could be seen behind each box.
class BoxAnswerer {
public:
    explicit BoxAnswerer(const QWidget* behind = nullptr);

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QList<qsizetype> buttonCounts;
    QList<bool> shownBehind;

private:
    QTimer timer_;
};
