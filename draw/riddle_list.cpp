#include "draw/riddle_list.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/task_page_painter.h"

namespace {

// A superscript printed from the font's own superscript glyph ("²", so the text layer keeps it) at
// this many times the text's size is a digit three quarters as high as the text's digits: at
// 11 points about 8 points high, where the font's own would be 6.
constexpr double kSuperscriptScale = 15.0 / 11;
// Its baseline lowered by this share of the text's size: its top a little above the digits, its
// foot at a third of their height, clear of the line above.
constexpr double kSuperscriptDrop = 0.17;

// A device of the page's resolution that measures fonts as the page draws them.
QImage measuringDevice(int dotsPerInch) {
    QImage image(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

struct Run {
    QString text;
    bool superscript;
};

std::vector<Run> runsOf(const QString& text) {
    std::vector<Run> runs;
    for (const QChar c : text) {
        const bool superscript = isSuperscriptDigit(c);
        if (runs.empty() || runs.back().superscript != superscript) runs.push_back({{}, superscript});
        runs.back().text += c;
    }
    return runs;
}

// A riddle's lines, the first at the column's edge and the others after the indent.
struct Block {
    std::vector<QString> lines;
    double indent = 0;
};

// Whether `word` is a unit that belongs to the number ending `before`: "cm" after "12", "°" after
// "60".
bool isUnitOf(const QString& word, const QString& before) {
    static const QStringList kUnits = {
        QStringLiteral("mm"),   QStringLiteral("cm"),   QStringLiteral("dm"),   QStringLiteral("m"),
        QStringLiteral("km"),   QStringLiteral("mm²"),  QStringLiteral("cm²"),  QStringLiteral("dm²"),
        QStringLiteral("m²"),   QStringLiteral("km²"),  QStringLiteral("mm³"),  QStringLiteral("cm³"),
        QStringLiteral("dm³"),  QStringLiteral("m³"),   QStringLiteral("g"),    QStringLiteral("kg"),
        QStringLiteral("t"),    QStringLiteral("ml"),   QStringLiteral("l"),    QStringLiteral("s"),
        QStringLiteral("min"),  QStringLiteral("h"),    QStringLiteral("km/h"), QStringLiteral("m/s"),
        QStringLiteral("°"),    QStringLiteral("°C"),   QStringLiteral("%"),    QStringLiteral("€"),
        QStringLiteral("Euro"), QStringLiteral("Cent"), QStringLiteral("Pi"),   QStringLiteral("π"),
        QStringLiteral("Grad"), QStringLiteral("Uhr"),  QStringLiteral("V"),    QStringLiteral("A"),
        QStringLiteral("Ω"),    QStringLiteral("Ohm"),  QStringLiteral("Volt"), QStringLiteral("Ampere")};
    if (before.isEmpty() || !before.back().isDigit()) return false;
    QString bare = word;
    while (!bare.isEmpty() && QStringLiteral(",.;:)?").contains(bare.back()))
        bare.chop(1);
    return kUnits.contains(bare);
}

}  // namespace

bool isSuperscriptDigit(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\u00B9' || u == u'\u00B2' || u == u'\u00B3' || u == u'\u2070' ||
           (u >= u'\u2074' && u <= u'\u2079');
}

RiddleList::RiddleList(int dotsPerInch, int points)
    : dotsPerInch_(dotsPerInch),
      font_(printFont(points)),
      superscript_(printFont(static_cast<int>(std::lround(points * kSuperscriptScale)))) {}

RiddleList RiddleList::forPage(const QStringList& riddleLines, const RiddleListArea& area, int dotsPerInch) {
    for (int points = kWorksheetRiddlePoints; points > kSmallestRiddlePoints; --points) {
        RiddleList list(dotsPerInch, points);
        if (list.layout(riddleLines, area).fits) return list;
    }
    return RiddleList(dotsPerInch, kSmallestRiddlePoints);
}

double RiddleList::width(const QString& text) const {
    const QImage device = measuringDevice(dotsPerInch_);
    const QFontMetricsF plain(font_, &device), raised(superscript_, &device);
    double total = 0;
    for (const Run& run : runsOf(text))
        total += (run.superscript ? raised : plain).horizontalAdvance(run.text);
    return total;
}

QRectF RiddleList::box(const ListLine& line) const {
    const QImage device = measuringDevice(dotsPerInch_);
    return {line.topLeft, QSizeF(width(line.text), QFontMetricsF(font_, &device).height())};
}

std::vector<QString> RiddleList::wrap(const QString& riddle, double width, double* indent) const {
    const qsizetype label = riddle.indexOf(QStringLiteral(" : "));
    *indent = label >= 0 ? this->width(riddle.left(label + 3)) : 0;
    if (this->width(riddle) <= width) return {riddle};
    // A number holds on to its unit ("12 cm", "49 Pi"), and a sign to its neighbours ("x² - 2x + 7"
    // stays whole where it fits a line): a line ending in a minus would read as a hyphenated word,
    // to a pupil and to the text layer alike.
    std::vector<QStringList> units;
    bool joinNext = false;
    for (const QString& word : riddle.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        static const QString kSigns = QStringLiteral("+-\u2212\u00B7:/=<>");
        const bool sign = word.size() == 1 && kSigns.contains(word.front());
        if (!units.empty() && isUnitOf(word, units.back().back()))
            units.back().back() += QLatin1Char(' ') + word;
        else if (!units.empty() && (sign || joinNext))
            units.back() << word;
        else
            units.push_back({word});
        joinNext = sign;
    }
    const QString kBlank = QStringLiteral(" ");
    std::vector<QString> lines;
    QString line;
    const auto room = [&] { return lines.empty() ? width : width - *indent; };
    const auto add = [&](const QString& piece, const QString& separator) {
        const QString longer = line.isEmpty() ? piece : line + separator + piece;
        if (this->width(longer) <= room()) {
            line = longer;
            return true;
        }
        return false;
    };
    for (const QStringList& unit : units) {
        const QString whole = unit.join(kBlank);
        if (add(whole, kBlank)) continue;
        if (!line.isEmpty()) lines.push_back(std::exchange(line, QString()));
        if (add(whole, kBlank)) continue;
        // A calculation wider than a line breaks between its words after all (a number still with
        // its unit), a word wider than a line where it must.
        for (const QString& word : unit) {
            if (add(word, kBlank)) continue;
            if (!line.isEmpty()) lines.push_back(std::exchange(line, QString()));
            for (const QChar c : word)
                if (!add(QString(c), QString())) {
                    if (!line.isEmpty()) lines.push_back(std::exchange(line, QString()));
                    line = c;
                }
        }
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines;
}

RiddleListLayout RiddleList::layout(const QStringList& riddleLines, const RiddleListArea& area) const {
    const QImage device = measuringDevice(dotsPerInch_);
    RiddleListLayout result;
    result.lineHeight = QFontMetricsF(font_, &device).lineSpacing();
    const auto blocksFor = [&](double width) {
        std::vector<Block> blocks;
        for (const QString& riddle : riddleLines) {
            Block block;
            block.lines = wrap(riddle, width, &block.indent);
            blocks.push_back(std::move(block));
        }
        return blocks;
    };
    const auto lineCount = [](const std::vector<Block>& blocks, std::size_t from, std::size_t to) {
        std::size_t count = 0;
        for (std::size_t i = from; i < to; ++i)
            count += blocks[i].lines.size();
        return count;
    };
    const auto place = [&](const std::vector<Block>& blocks, std::size_t from, std::size_t to, double left,
                           double top) {
        double y = top;
        for (std::size_t i = from; i < to; ++i)
            for (std::size_t k = 0; k < blocks[i].lines.size(); ++k, y += result.lineHeight)
                result.lines.push_back({{left + (k == 0 ? 0 : blocks[i].indent), y}, blocks[i].lines[k]});
    };

    const std::vector<Block> single = blocksFor(area.oneColumn.width());
    const std::size_t singleLines = lineCount(single, 0, single.size());
    if (static_cast<double>(singleLines) * result.lineHeight <= area.oneColumn.height()) {
        place(single, 0, single.size(), area.oneColumn.left(), area.oneColumn.top());
        return result;
    }

    result.columns = 2;
    const double columnWidth = (area.twoColumns.width() - area.gutter) / 2;
    const std::vector<Block> blocks = blocksFor(columnWidth);
    const auto capacity = static_cast<std::size_t>(std::floor(area.twoColumns.height() / result.lineHeight));
    // The columns as even as whole riddles allow, the first never the shorter.
    std::size_t split = 0;
    while (split < blocks.size() && lineCount(blocks, 0, split) < lineCount(blocks, split, blocks.size()))
        ++split;
    const std::size_t best = lineCount(blocks, 0, split);
    result.fits = best <= capacity;
    place(blocks, 0, split, area.twoColumns.left(), area.twoColumns.top());
    place(blocks, split, blocks.size(), area.twoColumns.left() + columnWidth + area.gutter,
          area.twoColumns.top());
    return result;
}

void RiddleList::paint(QPainter& painter, const RiddleListLayout& layout) const {
    painter.save();
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QImage device = measuringDevice(dotsPerInch_);
    const QFontMetricsF plain(font_, &device), raised(superscript_, &device);
    const double drop = kSuperscriptDrop * font_.pointSizeF() * dotsPerInch_ / 72;
    for (const ListLine& line : layout.lines) {
        double x = line.topLeft.x();
        const double baseline = line.topLeft.y() + plain.ascent();
        // Each run where the measured widths put it, so the page holds the layout's geometry.
        for (const Run& run : runsOf(line.text)) {
            painter.setFont(run.superscript ? superscript_ : font_);
            painter.drawText(QPointF(x, baseline + (run.superscript ? drop : 0)), run.text);
            x += (run.superscript ? raised : plain).horizontalAdvance(run.text);
        }
    }
    painter.restore();
}
