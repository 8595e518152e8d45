#include "layout/page_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kBoxWidth = 537;  // the paint box of the standard window
constexpr int kBoxHeight = 554;

struct Case {
    const char* name;
    PrinterMetrics printer;
    int scaleX, scaleY, lineHeight;
    PixelRect picture;
};

const Case kCases[] = {
    {"600 dpi, PDF margins", {600, 600, 83, 83}, 6, 6, 78, {517, 397, 3102, 3204}},
    {"600 dpi, no margins", {600, 600, 0, 0}, 6, 6, 78, {600, 480, 3102, 3204}},
    {"300 dpi, PDF margins", {300, 300, 42, 42}, 3, 3, 39, {258, 198, 1551, 1602}},
    {"1200 dpi, cups-pdf margins", {1200, 1200, 167, 167}, 12, 12, 156, {1033, 793, 6204, 6408}},
    {"different resolutions across and down", {600, 300, 10, 20}, 6, 3, 39, {590, 220, 3102, 1602}},
    {"remainders are dropped", {200, 150, 0, 0}, 2, 1, 13, {200, 120, 1034, 534}},
    {"0.8 inch rounds to the nearest pixel", {600, 301, 0, 0}, 6, 3, 39, {600, 241, 3102, 1602}},
    {"margins wider than an inch and 0.8 inch", {600, 600, 601, 481}, 6, 6, 78, {0, 0, 3102, 3204}},
    {"margins exactly an inch and 0.8 inch", {600, 600, 600, 480}, 6, 6, 78, {0, 0, 3102, 3204}},
    {"below the window's resolution", {72, 72, 0, 0}, 0, 0, 0, {72, 58, 0, 0}},
};

TEST(PageLayout, ScaleMarginsAndPicture) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const PageLayout layout(c.printer, kBoxWidth, kBoxHeight);
        EXPECT_EQ(layout.scaleX(), c.scaleX);
        EXPECT_EQ(layout.scaleY(), c.scaleY);
        EXPECT_EQ(layout.lineHeight(), c.lineHeight);
        EXPECT_EQ(layout.left(), c.picture.x);
        EXPECT_EQ(layout.top(), c.picture.y);
        EXPECT_EQ(layout.picture(), c.picture);
    }
}

// The transform maps the paint box row 60 onto the picture's top edge and the bitmap's far
// corner (the paint box's width, its height plus 60) onto the picture's bottom-right corner.
TEST(PageLayout, PictureTransformStretchesTheShiftedBitmapOntoThePicture) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const PageLayout layout(c.printer, kBoxWidth, kBoxHeight);
        const PictureTransform t = layout.pictureTransform();
        const PixelRect p = layout.picture();
        EXPECT_DOUBLE_EQ(t.scaleX, static_cast<double>((kBoxWidth - 20) * c.scaleX) / kBoxWidth);
        EXPECT_DOUBLE_EQ(t.scaleY, static_cast<double>((kBoxHeight - 20) * c.scaleY) / kBoxHeight);
        EXPECT_DOUBLE_EQ(0 * t.scaleX + t.shiftX, p.x);
        EXPECT_DOUBLE_EQ(60 * t.scaleY + t.shiftY, p.y);
        EXPECT_NEAR(kBoxWidth * t.scaleX + t.shiftX, p.x + p.width, 1e-9);
        EXPECT_NEAR((kBoxHeight + 60) * t.scaleY + t.shiftY, p.y + p.height, 1e-9);
    }
}

TEST(PageLayout, AnEmptyPaintBoxDrawsNothing) {
    const PictureTransform t = PageLayout({600, 600, 0, 0}, 0, 0).pictureTransform();
    EXPECT_EQ(t.scaleX, 0.0);
    EXPECT_EQ(t.scaleY, 0.0);
}

TEST(PageLayout, RiddleLinesStart250PixelsAboveThePictureBottom) {
    struct LineCase {
        PrinterMetrics printer;
        int index;
        PixelPoint topLeft;
    } const cases[] = {
        {{600, 600, 83, 83}, 0, {517, 397 + 3204 - 250}},
        {{600, 600, 83, 83}, 1, {517, 397 + 3204 - 250 + 78}},
        {{600, 600, 83, 83}, 37, {517, 397 + 3204 - 250 + 37 * 78}},
        {{300, 300, 42, 42}, 0, {258, 198 + 1602 - 250}},
        {{300, 300, 42, 42}, 5, {258, 198 + 1602 - 250 + 5 * 39}},
        {{1200, 1200, 167, 167}, 2, {1033, 793 + 6408 - 250 + 2 * 156}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.printer.dpiX) + " dpi, line " + std::to_string(c.index));
        EXPECT_EQ(PageLayout(c.printer, kBoxWidth, kBoxHeight).riddleLine(c.index), c.topLeft);
    }
}

TEST(PageLayout, LinesBelowThePageAreLeftOut) {
    // At 300 dpi the first line starts at 1550 and each one 39 pixels lower.
    const PageLayout layout({300, 300, 42, 42}, kBoxWidth, kBoxHeight);
    struct LinesCase {
        int lineCount, pageHeight, onPage;
    } const cases[] = {
        {0, 3424, 0},                    // an empty list prints the picture alone
        {38, 3424, 38},                  // a task's list fits
        {1000, 3424, 49},                // line 48 starts at 3422, two pixels above the bottom
        {1000, 3422, 48},                // a line starting at the bottom edge is off the page
        {1000, 3423, 49}, {5, 1550, 0},  // the first line starts at the bottom edge
        {5, 100, 0},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lineCount) + " lines on " + std::to_string(c.pageHeight));
        EXPECT_EQ(layout.linesOnPage(c.lineCount, c.pageHeight), c.onPage);
    }
    const PageLayout flat({72, 72, 0, 0}, kBoxWidth, kBoxHeight);
    EXPECT_EQ(flat.linesOnPage(7, 1000), 7) << "with no line height every line starts on the first";
}

}  // namespace
