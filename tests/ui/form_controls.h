// For the window's tests: its controls found by object name, and where the layout puts them.
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

template <typename T>
T* findControl(const QWidget& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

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
inline const std::vector<ControlPlace>& windowControlPlaces() {
    static const std::vector<ControlPlace> places = {
        {"f_sudoku", {0, 0, 1075, 698}},  {"Panel13", {0, 0, 537, 698}}, {"pb4", {0, 0, 537, 554}},
        {"p1p4", {0, 554, 537, 30}},      {"p1p3", {0, 584, 537, 114}},  {"Panel15", {0, 584, 26, 114}},
        {"Panel14", {26, 584, 511, 114}}, {"Panel18", {537, 0, 1, 698}}, {"Panel12", {538, 0, 537, 698}},
        {"Panel1", {538, 0, 537, 8}},     {"Memo1", {538, 8, 537, 690}}, {"p1d12", {24, 600, 124, 25}},
        {"p1cb1", {170, 604, 137, 17}},   {"CB1", {314, 604, 121, 17}},  {"Button1", {24, 636, 124, 25}},
        {"p1d5", {160, 636, 110, 25}},    {"p1d4", {279, 636, 110, 25}}, {"p1d3", {399, 636, 110, 25}},
        {"p1d2", {136, 680, 124, 25}},
    };
    return places;
}
