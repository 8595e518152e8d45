#include "draw/board_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>

#include "draw/verdana_font.h"
#include "grid/cell_content.h"
#include "grid/text.h"
#include "layout/board_geometry.h"

namespace {

const QColor kCellInterior(0xFF, 0xFF, 0xFF);
const QColor kCellOutline(0x80, 0x80, 0x80);
const QColor kBoxLine(0x00, 0x00, 0x00);
const QColor kFrame(0x00, 0x00, 0x80);
const QColor kGiven(0x00, 0x00, 0x80);
const QColor kOtherCell(0x00, 0x00, 0x00);
const QColor kLabel(0xFF, 0x00, 0x00);
const QColor kCursor(0x00, 0x78, 0xD7);

// 24, 8 and 18 points at 96 dots per inch.
constexpr int kEntryPixels = 32;
constexpr int kCandidatePixels = 11;
constexpr int kLabelPixels = 24;
constexpr int kNodePixels = 9;  // a chain node's number in its cell's corner
// A link ends this far from its candidate's centre: at the edge of the digit's block.
constexpr double kLinkEndGap = 6.0;

constexpr int kPitch = BoardGeometry::kCellPitch;
constexpr int kSide = BoardGeometry::kBoardSide;
constexpr int kBox = BoardGeometry::kBoxSide;
constexpr int kBoxLineWidth = 2;
constexpr int kFrameWidth = 3;
// The cursor frame lies inside the cell, clear of its outline and of any box line beside it
// (which covers the cell's first or last pixel), and clear of the top candidates' ink, which
// starts 4 pixels below the cell's top.
constexpr int kCursorInset = 2;
constexpr int kCursorWidth = 2;
// Row letters stand centred 26 pixels left of the board; column digits start 8 pixels below it.
constexpr int kRowLetterCentre = 26;
constexpr int kColumnDigitTop = kSide + 8;

// The hint's marking: a pale tint that keeps the text readable, and for each stage a pattern of its
// own, so the stages differ without colour vision too: the unit a dotted frame, the pattern a solid
// frame, the cells that lose a candidate a hatch, the target a thick frame.
struct MarkingStyle {
    QColor tint;
    QColor ink;       // the frame or hatch
    QColor stressed;  // behind a candidate digit the hint speaks of, drawn white on it
};
MarkingStyle markingStyle(logic::MarkingKind kind) {
    switch (kind) {
        case logic::MarkingKind::unit:
            return {QColor(0xFF, 0xF4, 0xC2), QColor(0x8A, 0x6D, 0x00), QColor(0x6B, 0x55, 0x00)};
        case logic::MarkingKind::pattern:
            return {QColor(0xD8, 0xE8, 0xFF), QColor(0x1F, 0x4E, 0x9A), QColor(0x1F, 0x4E, 0x9A)};
        case logic::MarkingKind::removal:
            return {QColor(0xFF, 0xE2, 0xE2), QColor(0xE0, 0x9A, 0x9A), QColor(0xA0, 0x20, 0x20)};
        default:
            return {QColor(0xD8, 0xF5, 0xD8), QColor(0x1E, 0x7B, 0x1E), QColor(0x1E, 0x7B, 0x1E)};
    }
}
// Marking frames lie inside the cell clear of its outline, of box lines and of candidate ink.
constexpr int kMarkingInset = 1;

void frame(QPainter& painter, int left, int top, int extent, int width, const QColor& ink) {
    painter.fillRect(left, top, extent, width, ink);
    painter.fillRect(left, top + extent - width, extent, width, ink);
    painter.fillRect(left, top, width, extent, ink);
    painter.fillRect(left + extent - width, top, width, extent, ink);
}

// A frame of dashes: 4 pixels drawn, 3 left out.
void dashedFrame(QPainter& painter, int left, int top, int extent, int width, const QColor& ink) {
    for (int step = 0; step < extent; step += 7) {
        const int length = std::min(4, extent - step);
        painter.fillRect(left + step, top, length, width, ink);
        painter.fillRect(left + step, top + extent - width, length, width, ink);
        painter.fillRect(left, top + step, width, length, ink);
        painter.fillRect(left + extent - width, top + step, width, length, ink);
    }
}

// The second colour of a colouring: a tint of its own beside the first's, and told by its dashes too.
const QColor kSecondColourTint(0xFF, 0xE6, 0xC8);
const QColor kSecondColourInk(0xA8, 0x4B, 0x00);
// A struck candidate: pale, with a dark stroke through it, readable as gone without colour.
const QColor kStruckDigit(0xB8, 0xB8, 0xB8);
const QColor kStruckStroke(0x50, 0x50, 0x50);

bool hasRole(const std::vector<logic::PatternPart>& parts, logic::PartRole role) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const logic::PatternPart& part) { return part.role == role; });
}

// A colouring of candidates (3D-Medusa) gives each candidate its colour; a colouring of one digit
// colours whole cells. Returns 1 or 2 for the candidate `digit`'s colour among `parts`, 0 for none.
int candidateColour(const std::vector<logic::PatternPart>& parts, int digit) {
    for (const logic::PatternPart& part : parts) {
        if (part.digits == 0 || !(part.digits >> digit & 1u)) continue;
        if (part.role == logic::PartRole::colourA) return 1;
        if (part.role == logic::PartRole::colourB) return 2;
    }
    return 0;
}
bool coloursCandidates(const std::vector<logic::PatternPart>& parts) {
    return std::any_of(parts.begin(), parts.end(), [](const logic::PatternPart& part) {
        return part.digits != 0 &&
               (part.role == logic::PartRole::colourA || part.role == logic::PartRole::colourB);
    });
}

// One side of an outline: solid, or in dashes of 4 pixels drawn and 3 left out.
void outlineSide(QPainter& painter, int left, int top, int width, int height, bool dashed,
                 const QColor& ink) {
    if (!dashed) {
        painter.fillRect(left, top, width, height, ink);
        return;
    }
    const bool across = width > height;
    const int length = across ? width : height;
    for (int step = 0; step < length; step += 7) {
        const int piece = std::min(4, length - step);
        if (across)
            painter.fillRect(left + step, top, piece, height, ink);
        else
            painter.fillRect(left, top + step, width, piece, ink);
    }
}

// The tint and its pattern over the cell's interior, under the cell's text. A pattern's cell shows
// the part it plays by the frame's shape: plain body and wings a solid frame, a pivot a double frame,
// the second colour of a colouring dashes, a fin corner brackets, the cells of a group one outline
// round the group (the second of two sets in dashes, each set's letter in the corner); a chain's
// nodes their numbers in the corner, every node the cell holds.
void paintMarking(QPainter& painter, const logic::HintMarking& marking, int cell, int x, int y,
                  const QFont& numberFont) {
    const logic::MarkingKind kind = marking.kind;
    const MarkingStyle style = markingStyle(kind);
    constexpr int interior = BoardGeometry::kCellOutline - 2;
    const int left = x + kMarkingInset, top = y + kMarkingInset;
    const int extent = BoardGeometry::kCellOutline - 2 * kMarkingInset;
    const std::vector<logic::PatternPart> parts =
        kind == logic::MarkingKind::pattern ? marking.partsOf(cell) : std::vector<logic::PatternPart>{};
    const auto plays = [&](logic::PartRole role) { return hasRole(parts, role); };
    const bool second =
        !coloursCandidates(parts) && plays(logic::PartRole::colourB) && !plays(logic::PartRole::colourA);
    painter.fillRect(x + 1, y + 1, interior, interior, second ? kSecondColourTint : style.tint);
    switch (kind) {
        case logic::MarkingKind::unit:
            for (int step = 0; step < extent; step += 3) {
                painter.fillRect(left + step, top, 1, 1, style.ink);
                painter.fillRect(left + step, top + extent - 1, 1, 1, style.ink);
                painter.fillRect(left, top + step, 1, 1, style.ink);
                painter.fillRect(left + extent - 1, top + step, 1, 1, style.ink);
            }
            return;
        case logic::MarkingKind::removal:
            painter.fillRect(x + 1, y + 1, interior, interior, QBrush(style.ink, Qt::BDiagPattern));
            return;
        case logic::MarkingKind::target:
            frame(painter, left, top, extent, 3, style.ink);
            return;
        default:
            break;
    }
    int group = 0;
    for (const logic::PatternPart& part : parts)
        group = part.group != 0 ? part.group : group;
    const bool twoSets = hasRole(marking.parts, logic::PartRole::setB);
    painter.setFont(numberFont);
    if (group != 0) {
        // One outline round the group: a side only where the neighbour is not of the same group.
        const auto sameGroup = [&](int column, int row) {
            if (column < 0 || column > 8 || row < 0 || row > 8) return false;
            for (const logic::PatternPart& part : marking.partsOf(row * 9 + column))
                if (part.group == group) return true;
            return false;
        };
        const bool dashed = plays(logic::PartRole::setB);
        const int column = cell % 9, row = cell / 9;
        if (!sameGroup(column, row - 1)) outlineSide(painter, left, top, extent, 3, dashed, style.ink);
        if (!sameGroup(column, row + 1))
            outlineSide(painter, left, top + extent - 3, extent, 3, dashed, style.ink);
        if (!sameGroup(column - 1, row)) outlineSide(painter, left, top, 3, extent, dashed, style.ink);
        if (!sameGroup(column + 1, row))
            outlineSide(painter, left + extent - 3, top, 3, extent, dashed, style.ink);
        if (twoSets) {
            painter.setPen(style.ink);
            painter.drawText(QRect(x + 4, y + 35, 12, 12), Qt::AlignLeft | Qt::AlignBottom,
                             dashed ? QStringLiteral("B") : QStringLiteral("A"));
        }
    } else if (second) {
        dashedFrame(painter, left, top, extent, 2, kSecondColourInk);
    } else if (plays(logic::PartRole::pivot)) {
        frame(painter, left, top, extent, 2, style.ink);
        frame(painter, left + 4, top + 4, extent - 8, 1, style.ink);
    } else if (plays(logic::PartRole::fin)) {
        for (const auto& [cornerX, cornerY] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const int atX = left + cornerX * (extent - 10), atY = top + cornerY * (extent - 10);
            painter.fillRect(atX, cornerY ? atY + 8 : atY, 10, 2, style.ink);
            painter.fillRect(cornerX ? atX + 8 : atX, atY, 2, 10, style.ink);
        }
    } else {
        frame(painter, left, top, extent, 2, style.ink);
    }
    std::vector<int> nodes;
    for (const logic::PatternPart& part : parts)
        if (part.node != 0 && std::find(nodes.begin(), nodes.end(), part.node) == nodes.end())
            nodes.push_back(part.node);
    std::sort(nodes.begin(), nodes.end());
    QString numbers;
    for (const int node : nodes)
        numbers += (numbers.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(node);
    if (!numbers.isEmpty()) {
        painter.setPen(second ? kSecondColourInk : style.ink);
        painter.drawText(QRect(x + 14, y + 35, 32, 12), Qt::AlignRight | Qt::AlignBottom, numbers);
    }
}

QStaticText staticText(const QString& text) {
    QStaticText result(text);
    result.setTextFormat(Qt::PlainText);
    return result;
}

}  // namespace

BoardPainter::BoardPainter()
    : entryFont_(verdanaFont(kEntryPixels)),
      candidateFont_(verdanaFont(kCandidatePixels)),
      labelFont_(verdanaFont(kLabelPixels)),
      nodeFont_(verdanaFont(kNodePixels)),
      entryHeight_(QFontMetrics(entryFont_).height()),
      labelHeight_(QFontMetrics(labelFont_).height()) {
    const QFontMetrics entry(entryFont_), label(labelFont_);
    for (int i = 0; i < 10; ++i) {
        const QString digit(QChar(u'0' + i));
        entryDigits_[static_cast<std::size_t>(i)] = {staticText(digit), entry.horizontalAdvance(digit)};
        candidateDigits_[static_cast<std::size_t>(i)] = staticText(digit);
    }
    for (int i = 0; i < 9; ++i) {
        const QString letter(QChar(u'A' + i)), digit(QChar(u'1' + i));
        rowLetters_[static_cast<std::size_t>(i)] = {staticText(letter), label.horizontalAdvance(letter)};
        columnDigits_[static_cast<std::size_t>(i)] = {staticText(digit), label.horizontalAdvance(digit)};
    }
}

void BoardPainter::paint(QPainter& painter, const BoardView& view, const logic::HintMarking* marking) const {
    const BoardGeometry geometry(view.width, view.height);
    const auto [x0, y0] = geometry.origin();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.fillRect(0, 0, view.width, view.height, kCellInterior);
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 9; ++row) {
            const PixelRect outline = geometry.cellOutline(column, row);
            paintCell(painter, view, marking && marking->marks(column, row) ? marking : nullptr,
                      marking ? marking->struckAt(row * 9 + column) : 0, column, row, outline.x, outline.y);
        }
    }
    paintLinesAndFrame(painter, x0, y0);
    if (marking && marking->kind == logic::MarkingKind::pattern) paintLinks(painter, geometry, *marking);
    paintMarginLabels(painter, x0, y0);
    painter.restore();
}

// `marking` is given for a marked cell only; `struck` holds the candidates the hint took away.
void BoardPainter::paintCell(QPainter& painter, const BoardView& view, const logic::HintMarking* marking,
                             logic::DigitMask struck, int column, int row, int x, int y) const {
    constexpr int outline = BoardGeometry::kCellOutline;
    painter.fillRect(x, y, outline, outline, kCellOutline);
    painter.fillRect(x + 1, y + 1, outline - 2, outline - 2, kCellInterior);
    if (marking) paintMarking(painter, *marking, row * 9 + column, x, y, nodeFont_);
    painter.setPen(view.taskGrid.cell(column, row).empty() ? kOtherCell : kGiven);

    const std::string& text = view.workField.cell(column, row);
    const int centre = kPitch / 2;
    if (isSingleCharacter(text)) {
        painter.setFont(entryFont_);
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
            const Label& digit = entryDigits_[static_cast<std::size_t>(text[0] - '0')];
            painter.drawStaticText(x + centre - digit.width / 2, y + centre - entryHeight_ / 2, digit.text);
            return;
        }
        const QString character = QString::fromStdString(text);
        const int width = painter.fontMetrics().horizontalAdvance(character);
        const int height = painter.fontMetrics().height();
        painter.drawText(QRect(x + centre - width / 2, y + centre - height / 2, width, height),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, character);
        return;
    }
    if (!view.showCandidates) return;
    const unsigned bits = candidateDigitBits(text);
    if (bits == 0) return;
    painter.setFont(candidateFont_);
    const int cell = row * 9 + column;
    const QColor ink = view.taskGrid.cell(column, row).empty() ? kOtherCell : kGiven;
    const std::vector<logic::PatternPart> parts = marking && marking->kind == logic::MarkingKind::pattern
                                                      ? marking->partsOf(cell)
                                                      : std::vector<logic::PatternPart>{};
    const bool byCandidate = coloursCandidates(parts);
    // A chain's node picks out its own candidate, the one its links start and end at.
    logic::DigitMask nodeDigits = 0;
    for (const logic::PatternPart& part : parts)
        if (part.node != 0) nodeDigits |= part.digits;
    const logic::DigitMask stressedDigits = nodeDigits != 0 ? nodeDigits
                                            : marking       ? marking->digitsAt(cell)
                                                            : logic::DigitMask{0};
    for (int n = 1; n <= 9; ++n) {
        if ((bits >> n & 1u) == 0) continue;
        const int left = x + 5 + (n - 1) % 3 * 10, top = y + 2 + (n - 1) / 3 * 11;
        // The digit the hint speaks of stands out in white on a dark block; one that falls away is
        // struck. A colouring of candidates gives the first colour the dark block and the second a
        // light one in a frame, so the two colours differ without colour vision too.
        const int colour = byCandidate ? candidateColour(parts, n) : 0;
        const bool stressed = marking && !byCandidate && (stressedDigits >> n & 1u);
        if (struck >> n & 1u && !stressed) {
            painter.setPen(kStruckDigit);
            painter.drawStaticText(left, top, candidateDigits_[static_cast<std::size_t>(n)]);
            painter.setPen(QPen(kStruckStroke, 1.0));
            painter.drawLine(left - 1, top + 11, left + 7, top + 1);
            painter.setPen(ink);
            continue;
        }
        if (colour == 2) {
            painter.fillRect(left - 1, top + 1, 9, 11, kSecondColourTint);
            frame(painter, left - 2, top, 11, 1, kSecondColourInk);
            painter.setPen(kSecondColourInk);
        } else if (stressed || colour == 1) {
            painter.fillRect(left - 1, top + 1, 9, 11, markingStyle(marking->kind).stressed);
            painter.setPen(kCellInterior);
        }
        painter.drawStaticText(left, top, candidateDigits_[static_cast<std::size_t>(n)]);
        if (!stressed && colour == 0) continue;
        if (stressed && marking->kind == logic::MarkingKind::removal)
            painter.drawLine(left - 1, top + 11, left + 7, top + 1);
        painter.setPen(ink);
    }
}

// A chain's links from one candidate to the next: strong ones a solid line, weak ones dashed, so the
// chain reads in order from node to node without colour. A link inside one cell is an arc from one of
// its candidates to the other, bowed out so that it never shrinks to a point.
void BoardPainter::paintLinks(QPainter& painter, const BoardGeometry& geometry,
                              const logic::HintMarking& marking) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const auto at = [&](int cell, int digit) {
        const PixelRect outline = geometry.cellOutline(cell % 9, cell / 9);
        if (digit < 1) return QPointF(outline.x + kPitch / 2.0, outline.y + kPitch / 2.0);
        return QPointF(outline.x + 9 + (digit - 1) % 3 * 10, outline.y + 8 + (digit - 1) / 3 * 11);
    };
    for (const logic::PatternLink& link : marking.links) {
        QPen pen(markingStyle(logic::MarkingKind::pattern).ink, link.strong ? 2.5 : 1.5);
        if (!link.strong) pen.setDashPattern({3, 3});
        painter.setPen(pen);
        const QPointF from = at(link.from, link.digit), to = at(link.to, link.endDigit());
        if (link.from != link.to || from == to) {
            // Each end stops at the edge of its candidate, so the digit stays readable.
            const QPointF along = to - from;
            const double length = std::hypot(along.x(), along.y());
            if (length <= 2 * kLinkEndGap) {
                painter.drawLine(from, to);
                continue;
            }
            const QPointF gap = along * (kLinkEndGap / length);
            painter.drawLine(from + gap, to - gap);
            continue;
        }
        // Bowed to the side of the cell's centre that leaves the other candidates most room.
        const QPointF middle = (from + to) / 2.0, along = to - from;
        const double length = std::hypot(along.x(), along.y());
        QPointF across(-along.y() / length, along.x() / length);
        const QPointF centre = at(link.from, 5);
        if (QPointF::dotProduct(across, middle - centre) < 0) across = -across;
        const QPointF control = middle + across * std::max(8.0, length * 0.6);
        const auto clear = [&](QPointF end) {
            const QPointF towards = control - end;
            return end + towards * (kLinkEndGap / std::hypot(towards.x(), towards.y()));
        };
        QPainterPath arc(clear(from));
        arc.quadTo(control, clear(to));
        painter.drawPath(arc);
    }
    painter.restore();
}

void BoardPainter::paintCursor(QPainter& painter, const BoardView& view, SelectedCell cell) const {
    const PixelRect outline =
        BoardGeometry(view.width, view.height).cellOutline(cell.column - 1, cell.row - 1);
    const int left = outline.x + kCursorInset, top = outline.y + kCursorInset;
    const int extent = outline.width - 2 * kCursorInset;
    painter.fillRect(left, top, extent, kCursorWidth, kCursor);
    painter.fillRect(left, top + extent - kCursorWidth, extent, kCursorWidth, kCursor);
    painter.fillRect(left, top, kCursorWidth, extent, kCursor);
    painter.fillRect(left + extent - kCursorWidth, top, kCursorWidth, extent, kCursor);
}

// Lines are filled rectangles: exact pixels at any scale, no half-pixel blur. A 2-pixel line
// through x covers x - 1 and x; the 3-pixel frame covers the outermost cell outlines.
void BoardPainter::paintLinesAndFrame(QPainter& painter, int x0, int y0) const {
    for (const int offset : {kBox, 2 * kBox}) {
        painter.fillRect(x0 + offset - 1, y0, kBoxLineWidth, kSide + 1, kBoxLine);
        painter.fillRect(x0, y0 + offset - 1, kSide, kBoxLineWidth, kBoxLine);
    }
    const int left = x0 - 2, top = y0 - 2, extent = kSide + 5;
    painter.fillRect(left, top, extent, kFrameWidth, kFrame);
    painter.fillRect(left, top + extent - kFrameWidth, extent, kFrameWidth, kFrame);
    painter.fillRect(left, top, kFrameWidth, extent, kFrame);
    painter.fillRect(left + extent - kFrameWidth, top, kFrameWidth, extent, kFrame);
}

void BoardPainter::paintMarginLabels(QPainter& painter, int x0, int y0) const {
    painter.setFont(labelFont_);
    painter.setPen(kLabel);
    for (int i = 0; i < 9; ++i) {
        const Label& letter = rowLetters_[static_cast<std::size_t>(i)];
        painter.drawStaticText(x0 - kRowLetterCentre - letter.width / 2,
                               y0 + kPitch * i + kPitch / 2 - labelHeight_ / 2, letter.text);
    }
    for (int i = 0; i < 9; ++i) {
        const Label& digit = columnDigits_[static_cast<std::size_t>(i)];
        painter.drawStaticText(x0 + kPitch * i + kPitch / 2 - digit.width / 2, y0 + kColumnDigitTop,
                               digit.text);
    }
}
