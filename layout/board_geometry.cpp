#include "layout/board_geometry.h"

namespace {

// Rounds down for negative numerators too, unlike the built-in division.
int floorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

constexpr int kPopupStep = 10;
constexpr int kPopupBelowCell = 29;

}  // namespace

BoardGeometry::BoardGeometry(int paintBoxWidth, int paintBoxHeight)
    : width_(paintBoxWidth),
      height_(paintBoxHeight),
      origin_{(paintBoxWidth - kBoardSide) / 2, (paintBoxHeight - kBoardSide) / 2} {}

PixelRect BoardGeometry::cellOutline(int column, int row) const {
    return {origin_.x + kCellPitch * column, origin_.y + kCellPitch * row, kCellOutline, kCellOutline};
}

SelectedCell BoardGeometry::hitTest(int x, int y) const {
    return {floorDiv(x - origin_.x, kCellPitch) + 1, floorDiv(y - origin_.y, kCellPitch) + 1};
}

PixelPoint BoardGeometry::popupPosition(SelectedCell cell, int popupWidth, int popupHeight) const {
    int left = origin_.x + (cell.column - 1) * kCellPitch;
    const int overhang = left + popupWidth - width_;
    if (overhang > 0) left -= kPopupStep * ((overhang + kPopupStep - 1) / kPopupStep);
    return {left, origin_.y + cell.row * kCellPitch + kPopupBelowCell - popupHeight};
}
