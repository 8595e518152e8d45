#include "draw/task_page_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include "draw/verdana_font.h"
#include "grid/cell_index.h"

namespace {

constexpr int kRiddlePoints = 9;
// A riddle cell's mark: a solid corner, in the board's pixels; black, so a grey copy keeps it.
constexpr double kRiddleMarkInset = 3;
constexpr double kRiddleMarkSide = 11;

QRect toQRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Drawn as the stretched bitmap of the paint box would be, but as vectors: crisp at any resolution.
void paintPicture(QPainter& painter, const PageLayout& layout, const BoardPainter& boardPainter,
                  const TaskPage& page) {
    const PictureTransform map = layout.pictureTransform();
    painter.save();
    painter.setClipRect(toQRect(layout.picture()));
    // On top of whatever the caller moved the page by.
    painter.setTransform(QTransform(map.scaleX, 0, 0, map.scaleY, map.shiftX, map.shiftY), true);
    boardPainter.paint(painter, page.board);
    paintRiddleMarks(painter, page.board, page.riddleCells);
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

void paintRiddleMarks(QPainter& painter, const BoardView& board, const std::vector<int>& cells) {
    const BoardGeometry geometry(board.width, board.height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const int cell : cells) {
        const PixelRect outline = geometry.cellOutline(columnOf(cell), rowOf(cell));
        // Inside the cell's lines, where the digit a pupil writes does not reach.
        const double x = outline.x + kRiddleMarkInset, y = outline.y + kRiddleMarkInset;
        const QPointF corner[] = {{x, y}, {x + kRiddleMarkSide, y}, {x, y + kRiddleMarkSide}};
        painter.drawPolygon(corner, 3);
    }
    painter.restore();
}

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
    paintPicture(painter, layout, board_, page);
    paintRiddleLines(painter, layout, page.riddleLines, area.height);
    // Centred under the picture.
    const PixelRect picture = layout.picture();
    if (!footer.isEmpty()) paintFooter(painter, picture.x, picture.width, area.height, footer);
}
