#include "draw/task_page_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include "draw/verdana_font.h"

namespace {

constexpr int kRiddlePoints = 9;
constexpr int kFooterPoints = 8;

QRect toQRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Drawn as the stretched bitmap of the paint box would be, but as vectors: crisp at any resolution.
void paintPicture(QPainter& painter, const PageLayout& layout, const BoardPainter& boardPainter,
                  const BoardView& board) {
    const PictureTransform map = layout.pictureTransform();
    painter.save();
    painter.setClipRect(toQRect(layout.picture()));
    painter.setTransform(QTransform(map.scaleX, 0, 0, map.scaleY, map.shiftX, map.shiftY));
    boardPainter.paint(painter, board);
    painter.restore();
}

void paintRiddleLines(QPainter& painter, const PageLayout& layout, const QStringList& lines, int pageHeight) {
    // In points, unlike the board's pixel sizes: the text prints at its true size at any resolution.
    painter.setFont(printFont(kRiddlePoints));
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    const int ascent = painter.fontMetrics().ascent();
    const int onPage = layout.linesOnPage(static_cast<int>(lines.size()), pageHeight);
    for (int i = 0; i < onPage; ++i) {
        const PixelPoint topLeft = layout.riddleLine(i);
        painter.drawText(QPoint(topLeft.x, topLeft.y + ascent), lines[i]);
    }
}

}  // namespace

void paintFooter(QPainter& painter, int left, int width, int pageHeight, const QString& footer) {
    painter.setFont(printFont(kFooterPoints));
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(footer);
    painter.drawText(QPoint(left + (width - textWidth) / 2, pageHeight - metrics.descent()), footer);
}

QFont printFont(int points, bool bold) {
    QFont font = verdanaFont(1, bold);  // the program's typeface; the point size replaces the pixel size
    font.setPointSize(points);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void TaskPagePainter::paint(QPainter& painter, const PrintableArea& area, const TaskPage& page,
                            const QString& footer) const {
    const PageLayout layout(area.printer, page.board.width, page.board.height);
    paintPicture(painter, layout, board_, page.board);
    paintRiddleLines(painter, layout, page.riddleLines, area.height);
    // Centred under the picture.
    const PixelRect picture = layout.picture();
    if (!footer.isEmpty()) paintFooter(painter, picture.x, picture.width, area.height, footer);
}
