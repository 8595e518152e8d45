// The window's colours: black text on white fields and light grey buttons, as the window is
// designed, so that a dark desktop theme cannot turn its texts light on a white ground.
#pragma once

#include <QColor>
#include <QPalette>

inline const QColor kWhite(0xFF, 0xFF, 0xFF);
inline const QColor kLightGray(0xF0, 0xF0, 0xF0);
inline const QColor kBlack(0x00, 0x00, 0x00);

// `palette` with its texts, text fields and buttons in the window's colours; the rest (the
// selection, links) stays the desktop's.
QPalette fixedWindowPalette(QPalette palette);
