// Where the printed page puts the board picture and the riddle lines, in printer device pixels
// measured from the top-left of the printable area.
#pragma once

#include "layout/board_geometry.h"

// What the printer tells about its page.
struct PrinterMetrics {
    int dpiX;
    int dpiY;
    int offsetX;  // the printable area's top-left on the paper, in device pixels
    int offsetY;
};

// The board picture's map from the paint box's pixels to the page: page = box * scale + shift.
struct PictureTransform {
    double scaleX;
    double scaleY;
    double shiftX;
    double shiftY;
};

class PageLayout {
public:
    // The window's pixels per inch: the picture is scaled as if the screen had this resolution.
    static constexpr int kWindowPixelsPerInch = 96;
    // The picture starts at the board's frame, 60 px below the paint box's top.
    static constexpr int kPictureShiftUp = 60;
    // The picture is narrower and lower than the paint box by this many window pixels.
    static constexpr int kPictureInset = 20;
    // The first riddle line starts this many device pixels above the picture's bottom edge, in the
    // white band below the column labels, at any resolution.
    static constexpr int kFirstLineAbovePictureBottom = 250;
    static constexpr int kLineHeightInWindowPixels = 13;

    PageLayout(PrinterMetrics printer, int paintBoxWidth, int paintBoxHeight,
               int windowPixelsPerInch = kWindowPixelsPerInch);

    // Whole device pixels per window pixel; the remainder is dropped.
    int scaleX() const { return scaleX_; }
    int scaleY() const { return scaleY_; }
    int lineHeight() const { return kLineHeightInWindowPixels * scaleY_; }

    // One inch from the paper's left edge and 0.8 inch from its top, never left of or above the
    // printable area.
    int left() const { return left_; }
    int top() const { return top_; }

    PixelRect picture() const { return picture_; }
    // The whole paint box stretched onto the picture rectangle, its top 60 rows above it; draw
    // through it clipped to picture().
    PictureTransform pictureTransform() const;

    // The top-left corner of riddle line `index`, counted from 0.
    PixelPoint riddleLine(int index) const;
    // How many of `lineCount` riddle lines start above the bottom of a printable area of the
    // given height; the lines after them would fall off the page.
    int linesOnPage(int lineCount, int pageHeight) const;

private:
    int boxWidth_;
    int boxHeight_;
    int scaleX_;
    int scaleY_;
    int left_;
    int top_;
    PixelRect picture_;
};
