#include "draw/answer_key_painter.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "worksheet/sheet_texts.h"

namespace {

// Lengths in hundredths of an inch, so the page looks the same at any resolution.
constexpr int kCell = 26;
constexpr int kThinLine = 1;    // at least one device pixel
constexpr int kBoxLine = 2;     // also the frame
constexpr int kColumnGap = 60;  // between the two columns of solutions
constexpr int kTitleTop = 80;   // from the paper's top edge, as the task page's picture
constexpr int kFirstBlockTop = 125;
constexpr int kHeadingHeight = 35;  // from a heading's top to its grid's top
constexpr int kRowGap = 45;         // below a grid, before the next heading

constexpr int kTitlePoints = 16;
constexpr int kHeadingPoints = 11;
constexpr int kDigitPoints = 13;

const QColor kThinLineColour(0x80, 0x80, 0x80);

int hundredths(int value, int dpi) {
    return value * dpi / 100;
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

AnswerKeyPainter::AnswerKeyPainter(const PrintableArea& area, int paperWidth)
    : area_(area),
      cell_(hundredths(kCell, area.printer.dpiX)),
      thinLine_(std::max(1, hundredths(kThinLine, area.printer.dpiX) / 2)),
      boxLine_(hundredths(kBoxLine, area.printer.dpiX)),
      left_((paperWidth - 2 * 9 * cell_ - hundredths(kColumnGap, area.printer.dpiX)) / 2 -
            area.printer.offsetX),
      titleTop_(hundredths(kTitleTop, area.printer.dpiY) - area.printer.offsetY),
      firstBlockTop_(hundredths(kFirstBlockTop, area.printer.dpiY) - area.printer.offsetY),
      blockPitchX_(9 * cell_ + hundredths(kColumnGap, area.printer.dpiX)),
      blockPitchY_(hundredths(kHeadingHeight + kRowGap, area.printer.dpiY) + 9 * cell_),
      headingHeight_(hundredths(kHeadingHeight, area.printer.dpiY)),
      titleFont_(printFont(kTitlePoints, true)),
      headingFont_(printFont(kHeadingPoints, true)),
      digitFont_(printFont(kDigitPoints)),
      givenFont_(printFont(kDigitPoints, true)) {}

void AnswerKeyPainter::paint(QPainter& painter, const std::vector<Answer>& answers,
                             const QString& footer) const {
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(titleFont_);
    painter.drawText(QPoint(left_, titleTop_ + painter.fontMetrics().ascent()), fromUtf8(kAnswerKeyTitle));
    for (std::size_t i = 0; i < answers.size() && i < kAnswersPerPage; ++i) {
        const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        paintAnswer(painter, answers[i], left_ + column * blockPitchX_, firstBlockTop_ + row * blockPitchY_);
    }
    paintFooter(painter, left_, blockPitchX_ + 9 * cell_, area_.height, footer);
}

void AnswerKeyPainter::paintAnswer(QPainter& painter, const Answer& answer, int left, int top) const {
    painter.setFont(headingFont_);
    painter.drawText(QPoint(left, top + painter.fontMetrics().ascent()),
                     fromUtf8(answerHeading(answer.number)));
    const int gridTop = top + headingHeight_;
    for (int row = 0; row < CellGrid::kSide; ++row) {
        for (int column = 0; column < CellGrid::kSide; ++column) {
            const std::string& digit = answer.solution.cell(column, row);
            if (digit.empty()) continue;
            painter.setFont(answer.givens.cell(column, row).empty() ? digitFont_ : givenFont_);
            const QFontMetrics metrics = painter.fontMetrics();
            const QString text = fromUtf8(digit);
            const int x = left + column * cell_ + (cell_ - metrics.horizontalAdvance(text)) / 2;
            const int y = gridTop + row * cell_ + (cell_ - metrics.height()) / 2 + metrics.ascent();
            painter.drawText(QPoint(x, y), text);
        }
    }
    paintGridLines(painter, left, gridTop);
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
