// The window's fixed layout in logical pixels: the board's paint box fills the left half above
// the status line and the button area. The printed page and the worksheets draw the board at the
// size it has in a fresh window.
#pragma once

struct BoardSize {
    int width;
    int height;
};

inline constexpr int kContentWidth = 1075;
inline constexpr int kContentHeight = 698;
inline constexpr int kStatusLineHeight = 30;
inline constexpr int kButtonAreaHeight = 114;

// The paint box's size in a window of the given content size. Halves round toward zero.
constexpr BoardSize boardSizeIn(int contentWidth, int contentHeight) {
    return {contentWidth / 2, contentHeight - kStatusLineHeight - kButtonAreaHeight};
}

// The paint box of a window at its starting size.
inline constexpr BoardSize kStartBoardSize = boardSizeIn(kContentWidth, kContentHeight);
