// A worksheet's riddle list, set for pupils: 11-point type with superscripts a digit of about
// 8 points high, in one column under the board where the page has room, else in two columns
// across the page between its margins. A riddle too long for its column wraps at a blank, its
// further lines indented past the cell's label; a riddle is never split between the columns.
// "Aufgabe drucken" keeps the window's own list (9 points, one line each). Every task the program
// makes fits at 11 points; only a list far longer than any task's steps down in size.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

inline constexpr int kWorksheetRiddlePoints = 11;

// Where the list may go, in the page painter's device pixels.
struct RiddleListArea {
    QRectF oneColumn;   // a single column: from the board's left edge to the right margin
    QRectF twoColumns;  // two columns: between the page's left and right margins
    double gutter;      // between two columns
};

// One printed line: its text and the top-left corner of its line box.
struct ListLine {
    QPointF topLeft;
    QString text;
};

struct RiddleListLayout {
    int columns = 1;
    double lineHeight = 0;
    std::vector<ListLine> lines;
    bool fits = true;  // every line inside the area; where not, the lines run below it
};

class RiddleList {
public:
    // Measures as a page of `dotsPerInch` draws; text of `points`, superscripts in proportion.
    explicit RiddleList(int dotsPerInch, int points = kWorksheetRiddlePoints);

    // The list a worksheet prints: 11 points where the lines fit the area, else the largest size
    // down to 8 points at which they do (or 8 points).
    static RiddleList forPage(const QStringList& riddleLines, const RiddleListArea& area, int dotsPerInch);

    RiddleListLayout layout(const QStringList& riddleLines, const RiddleListArea& area) const;
    void paint(QPainter& painter, const RiddleListLayout& layout) const;

    // A line's width as painted, its superscripts at their own size.
    double width(const QString& text) const;
    // The box a printed line's letters stay inside: the line's width and its font's height.
    QRectF box(const ListLine& line) const;

    QFont font() const { return font_; }
    QFont superscriptFont() const { return superscript_; }

private:
    // Lines of at most `width`, the riddle's words in order; further lines start after `indent`.
    std::vector<QString> wrap(const QString& riddle, double width, double* indent) const;

    int dotsPerInch_;
    QFont font_;
    QFont superscript_;
};

// Whether a character is a superscript digit ("²"), which the list prints larger than the font has it.
bool isSuperscriptDigit(QChar c);

inline constexpr int kSmallestRiddlePoints = 8;
