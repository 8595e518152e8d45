#include "draw/answer_key_painter.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>

#include "worksheet/sheet_texts.h"

namespace {

// Lengths in hundredths of an inch, so the page looks the same at any resolution.
constexpr int kEdge =
    50;  // every word this far inside the paper's edges (12.7 mm), beyond where printers cut
constexpr int kCell = 32;
constexpr int kLabelBand = 18;    // the row letters' column left of a grid, the column digits' row below it
constexpr int kBlockWidth = 340;  // one solution: its grid with labels, and its riddle answers beneath
constexpr int kTitleHeight = 45;
constexpr int kHeadingHeight = 24;  // from a heading's top to its grid's top
constexpr int kListGap = 10;        // between a grid's column digits and its riddle answers
constexpr int kBlockPitch = 500;    // from one row of solutions to the next
constexpr int kThinLine = 1;        // at least one device pixel
constexpr int kBoxLine = 2;         // also the frame
constexpr int kCirclePen = 1;

constexpr int kTitlePoints = 14;
constexpr int kHeadingPoints = 11;
constexpr int kLabelPoints = 8;
constexpr int kDigitPoints = 12;
constexpr int kListPoints = 9;

const QColor kThinLineColour(0x80, 0x80, 0x80);

int hundredths(int value, int dpi) {
    return value * dpi / 100;
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Draws `text` centred in the square of side `side` at (x, y).
void centred(QPainter& painter, const QString& text, int x, int y, int side) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPoint(x + (side - metrics.horizontalAdvance(text)) / 2,
                            y + (side - metrics.height()) / 2 + metrics.ascent()),
                     text);
}

}  // namespace

AnswerKeyPainter::AnswerKeyPainter(const PrintableArea& area, int paperWidth, int paperHeight,
                                   const QString& title)
    : area_(area),
      paperWidth_(paperWidth),
      paperHeight_(paperHeight),
      title_(title),
      dpi_(area.printer.dpiX),
      cell_(hundredths(kCell, area.printer.dpiX)),
      thinLine_(std::max(1, hundredths(kThinLine, area.printer.dpiX) / 2)),
      boxLine_(hundredths(kBoxLine, area.printer.dpiX)),
      circlePen_(std::max(1, hundredths(kCirclePen, area.printer.dpiX))),
      titleFont_(printFont(kTitlePoints, true)),
      headingFont_(printFont(kHeadingPoints, true)),
      labelFont_(printFont(kLabelPoints)),
      digitFont_(printFont(kDigitPoints)),
      riddleDigitFont_(printFont(kDigitPoints, true)),
      listFont_(printFont(kListPoints)) {}

int AnswerKeyPainter::fromPaper(int value, bool across) const {
    return hundredths(value, dpi_) - (across ? area_.printer.offsetX : area_.printer.offsetY);
}

void AnswerKeyPainter::paint(QPainter& painter, const std::vector<Answer>& answers,
                             const QString& footer) const {
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    const int inside = hundredths(kEdge, dpi_);
    const int width = paperWidth_ - 2 * inside;
    const int left = inside - area_.printer.offsetX;
    painter.setFont(titleFont_);
    const QString title = painter.fontMetrics().elidedText(title_, Qt::ElideRight, width);
    painter.drawText(QPoint(left, fromPaper(kEdge, false) + painter.fontMetrics().ascent()), title);

    const int blockWidth = hundredths(kBlockWidth, dpi_);
    const int gap = width - 2 * blockWidth;
    for (std::size_t i = 0; i < answers.size() && i < kAnswersPerPage; ++i) {
        const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        paintAnswer(painter, answers[i], left + column * (blockWidth + gap),
                    fromPaper(kEdge + kTitleHeight + row * kBlockPitch, false));
    }
    paintFooter(painter, left, width, paperHeight_ - inside - area_.printer.offsetY, footer);
}

void AnswerKeyPainter::paintAnswer(QPainter& painter, const Answer& answer, int left, int top) const {
    painter.setFont(headingFont_);
    painter.drawText(QPoint(left, top + painter.fontMetrics().ascent()),
                     fromUtf8(answerHeading(answer.number)));
    const int band = hundredths(kLabelBand, dpi_);
    const int gridLeft = left + band;
    const int gridTop = top + hundredths(kHeadingHeight, dpi_);
    paintLabels(painter, gridLeft, gridTop);

    std::array<bool, 81> riddle{};
    for (const int cell : answer.riddleCells)
        riddle[static_cast<std::size_t>(cell)] = true;
    for (int row = 0; row < CellGrid::kSide; ++row) {
        for (int column = 0; column < CellGrid::kSide; ++column) {
            const std::string& digit = answer.solution.cell(column, row);
            if (digit.empty()) continue;
            const int x = gridLeft + column * cell_, y = gridTop + row * cell_;
            const bool isRiddle = riddle[static_cast<std::size_t>(CellGrid::index(column, row))];
            painter.setFont(isRiddle ? riddleDigitFont_ : digitFont_);
            centred(painter, fromUtf8(digit), x, y, cell_);
            if (!isRiddle) continue;
            // A ring that stays black on a grey copy, where a colour or a tint would fade.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, circlePen_));
            painter.setBrush(Qt::NoBrush);
            const int inset = cell_ / 8;
            painter.drawEllipse(QRect(x + inset, y + inset, cell_ - 2 * inset, cell_ - 2 * inset));
            painter.restore();
        }
    }
    paintGridLines(painter, gridLeft, gridTop);
    paintRiddleAnswers(painter, answer, left, gridTop + 9 * cell_ + band + hundredths(kListGap, dpi_));
}

// The board's labels where the task's board has them: row letters left of the grid, column digits
// below it.
void AnswerKeyPainter::paintLabels(QPainter& painter, int gridLeft, int gridTop) const {
    painter.setFont(labelFont_);
    const int band = hundredths(kLabelBand, dpi_);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int i = 0; i < CellGrid::kSide; ++i) {
        const QString letter(QChar(u'A' + i));
        const QString digit = QString::number(i + 1);
        painter.drawText(QPoint(gridLeft - band + (band - metrics.horizontalAdvance(letter)) / 2,
                                gridTop + i * cell_ + (cell_ - metrics.height()) / 2 + metrics.ascent()),
                         letter);
        painter.drawText(QPoint(gridLeft + i * cell_ + (cell_ - metrics.horizontalAdvance(digit)) / 2,
                                gridTop + 9 * cell_ + (band - metrics.height()) / 2 + metrics.ascent()),
                         digit);
    }
}

// The riddle answers in reading order, as many on a line as fit the block, a line broken only
// between two answers.
void AnswerKeyPainter::paintRiddleAnswers(QPainter& painter, const Answer& answer, int left, int top) const {
    painter.setFont(listFont_);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = hundredths(kBlockWidth, dpi_);
    const QString separator = fromUtf8(kAnswerSeparator);
    QStringList lines{QString()};
    for (const std::string& entry : riddleAnswers(answer.riddleCells, answer.solution)) {
        const QString text = fromUtf8(entry);
        QString& line = lines.back();
        const QString longer = line.isEmpty() ? text : line + separator + text;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width)
            line = longer;
        else
            lines << text;
    }
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(left, top + i * metrics.lineSpacing() + metrics.ascent()), lines[i]);
}

// Filled rectangles centred on each line, the box lines over the thin ones.
void AnswerKeyPainter::paintGridLines(QPainter& painter, int left, int top) const {
    const int side = 9 * cell_;
    for (const bool box : {false, true}) {
        const int width = box ? boxLine_ : thinLine_;
        const QColor colour = box ? QColor(Qt::black) : kThinLineColour;
        for (int i = 0; i <= 9; ++i) {
            if ((i % 3 == 0) != box) continue;
            const int at = i * cell_ - width / 2;
            painter.fillRect(left + at, top - width / 2, width, side + width, colour);
            painter.fillRect(left - width / 2, top + at, side + width, width, colour);
        }
    }
}
