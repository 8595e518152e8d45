// The program's one typeface: Verdana where installed, else DejaVu Sans, always at a pixel size
// so that screen, image and printer show the same proportions.
#pragma once

#include <QFont>
#include <QStringList>

inline QFont verdanaFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
