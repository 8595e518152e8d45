/*
 * Fixes the page's scale, margins and picture rectangle once, in the constructor. The other
 * methods only compute from those stored values: riddle lines hang from the picture's bottom edge,
 * so resizing the picture moves them too.
 */
#include "layout/page_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

// 0.8 inch, rounded to the nearest pixel; 8 * dpi is even, so no value falls halfway.
int eightTenths(int dpi) {
    return (8 * dpi + 5) / 10;
}

double stretch(int target, int source) {
    return source > 0 ? static_cast<double>(target) / source : 0.0;
}

}  // namespace

// picture_ is built from left_, top_ and the scales, so the class must keep declaring it after
// them. At 600 dpi and 96 window pixels per inch the scale is 6, not 6.25.
PageLayout::PageLayout(PrinterMetrics printer, int paintBoxWidth, int paintBoxHeight, int windowPixelsPerInch)
    : boxWidth_(paintBoxWidth),
      boxHeight_(paintBoxHeight),
      scaleX_(printer.dpiX / windowPixelsPerInch),
      scaleY_(printer.dpiY / windowPixelsPerInch),
      left_(std::max(0, printer.dpiX - printer.offsetX)),
      top_(std::max(0, eightTenths(printer.dpiY) - printer.offsetY)),
      picture_{left_, top_, (paintBoxWidth - kPictureInset) * scaleX_,
               (paintBoxHeight - kPictureInset) * scaleY_} {}

PictureTransform PageLayout::pictureTransform() const {
    const double scaleX = stretch(picture_.width, boxWidth_);
    const double scaleY = stretch(picture_.height, boxHeight_);
    return {scaleX, scaleY, static_cast<double>(left_), top_ - kPictureShiftUp * scaleY};
}

PixelPoint PageLayout::riddleLine(int index) const {
    return {left_, picture_.y + picture_.height - kFirstLineAbovePictureBottom + index * lineHeight()};
}

int PageLayout::linesOnPage(int lineCount, int pageHeight) const {
    const std::int64_t first = riddleLine(0).y;
    if (lineCount <= 0 || first >= pageHeight) return 0;
    // Below 96 dpi the line height is 0 and every line starts where the first one does.
    if (lineHeight() <= 0) return lineCount;
    // Rounds up, counting a line the page's end cuts: with first 100, height 300 and line height
    // 78, 277 / 78 gives 3, at 100, 178 and 256.
    const std::int64_t starting = (pageHeight - first + lineHeight() - 1) / lineHeight();
    return static_cast<int>(std::min<std::int64_t>(lineCount, starting));
}
