// Where the board lies in its paint box: the origin, the cells, which cell a press hits and
// where the entry popup goes. Shared by the board painter, the cell entry and printing.
#pragma once

struct PixelRect {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
    int x;
    int y;

    bool operator==(const PixelPoint&) const = default;
};

// The cell a press selected, 1-based as the player counts: column 1 is "1", row 1 is "A".
// A press beside the board gives numbers outside 1 to 9; the cell entry keeps them anyway.
struct SelectedCell {
    int column = 0;
    int row = 0;

    bool onBoard() const { return column >= 1 && column <= 9 && row >= 1 && row <= 9; }
    bool operator==(const SelectedCell&) const = default;
};

class BoardGeometry {
public:
    static constexpr int kCellPitch = 48;
    static constexpr int kBoardSide = 9 * kCellPitch;
    static constexpr int kBoxSide = 3 * kCellPitch;
    // A cell's outline covers its own 48 pixels and the first pixel of its neighbour, so
    // neighbouring cells share one outline.
    static constexpr int kCellOutline = kCellPitch + 1;

    // The board sits centred in a paint box of this size; halves round toward zero, so a box
    // narrower than the board puts the origin at 0 or left of it.
    BoardGeometry(int paintBoxWidth, int paintBoxHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelPoint origin() const { return origin_; }

    // The outline rectangle of the cell in column and row 0 to 8.
    PixelRect cellOutline(int column, int row) const;

    // The cell under a press; rounds down, so a press just left of or above the board gives 0.
    SelectedCell hitTest(int x, int y) const;

    // Top-left of a popup of the given size beside the cell: its left edge at the cell's left
    // edge, moved left in steps of 10 until it fits the paint box; its bottom 29 pixels below
    // the cell's bottom, so it covers the cell's lower part. REQUIRES: cell.onBoard().
    PixelPoint popupPosition(SelectedCell cell, int popupWidth, int popupHeight) const;

private:
    int width_;
    int height_;
    PixelPoint origin_;
};
