#include "app/bevel.h"

#include <QPainter>

QRect drawBevel(QPainter& painter, const QRect& rect, BevelKind kind) {
    const QColor& topLeft = kind == BevelKind::raised ? kBevelLight : kBevelShadow;
    const QColor& bottomRight = kind == BevelKind::raised ? kBevelShadow : kBevelLight;
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    return rect.adjusted(1, 1, -1, -1);
}
