// The 1-pixel bevels of the window's panels: light on the top and left edges and shadow on the
// bottom and right ones for a raised bevel, the other way round for a lowered one.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

enum class BevelKind { raised, lowered };

inline const QColor kBevelLight(0xFF, 0xFF, 0xFF);
inline const QColor kBevelShadow(0xA0, 0xA0, 0xA0);

// Draws the bevel along the edges of `rect` and returns the rectangle inside it.
QRect drawBevel(QPainter& painter, const QRect& rect, BevelKind kind);
