// The hint's marking as the board painter draws it, on hand-made markings: links inside a cell as
// arcs, every node of a chain numbered, 3D-Medusa's colours on candidates, the two sets of an ALS-XZ
// in their own outlines, the last stage's struck candidates. Judged in grey, since the marking must
// read without colour.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "draw/board_painter.h"
#include "layout/board_geometry.h"

namespace {

using logic::HintMarking;
using logic::MarkingKind;
using logic::PartRole;

constexpr int kSize = 540;

// The board with the given cells' candidates (logic cell, digits as text), grey.
QImage paintBoard(const std::vector<std::pair<int, std::string>>& candidates, const HintMarking* marking) {
    CellGrid work;
    for (const auto& [cell, digits] : candidates)
        work.setCell(cell % 9, cell / 9, digits);
    const CellGrid task;
    QImage image(kSize, kSize, QImage::Format_RGB32);
    QPainter painter(&image);
    BoardPainter().paint(painter, {task, work, true, kSize, kSize}, marking);
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

int grey(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y));
}

PixelRect outlineOf(int cell) {
    return BoardGeometry(kSize, kSize).cellOutline(cell % 9, cell / 9);
}

// Where the candidate `digit` of a cell stands: its block's top left, as the painter lays it out.
QPoint candidateAt(int cell, int digit) {
    const PixelRect outline = outlineOf(cell);
    return {outline.x + 4 + (digit - 1) % 3 * 10, outline.y + 3 + (digit - 1) / 3 * 11};
}

HintMarking pattern(std::vector<int> cells, logic::DigitMask digits = 0) {
    return {MarkingKind::pattern, std::move(cells), digits};
}

constexpr logic::DigitMask bit(int digit) {
    return static_cast<logic::DigitMask>(1u << digit);
}

}  // namespace

class BoardMarkingTest : public QObject {
    Q_OBJECT

private slots:
    void linkInsideACellIsAnArc();
    void everyNodeOfACellIsNumbered();
    void medusaColoursCandidatesNotCells();
    void eachSetOfAnAlsXzHasItsOwnOutline();
    void lastStageStrikesTheRemovals();
};

// A weak link from the 1 to the 9 of E5: ink off the straight line between the two, bowed, where a
// line of no length would leave a dot.
void BoardMarkingTest::linkInsideACellIsAnArc() {
    constexpr int cell = 40;
    HintMarking marking = pattern({cell, cell});
    marking.parts = {{cell, PartRole::body, bit(1), 1, 0}, {cell, PartRole::body, bit(9), 2, 0}};
    const QImage without = paintBoard({{cell, "19"}}, &marking);
    marking.links = {{cell, cell, 1, false, 9}};
    const QImage with = paintBoard({{cell, "19"}}, &marking);
    const QPointF from(candidateAt(cell, 1) + QPoint(5, 5)), to(candidateAt(cell, 9) + QPoint(5, 5));
    const QPointF along = (to - from) / std::hypot((to - from).x(), (to - from).y());
    int changed = 0, offTheLine = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            ++changed;
            const QPointF d = QPointF(x, y) - from;
            offTheLine += std::abs(d.x() * along.y() - d.y() * along.x()) > 5;
        }
    QVERIFY2(changed > 30, qPrintable(QString::number(changed)));
    QVERIFY2(offTheLine > 10, qPrintable(QString::number(offTheLine)));
}

// A cell that is node 3 and node 4 of a chain shows both numbers: more ink in the corner than one.
void BoardMarkingTest::everyNodeOfACellIsNumbered() {
    constexpr int cell = 20;
    const auto cornerInk = [&](const std::vector<logic::PatternPart>& parts) {
        HintMarking marking = pattern({cell});
        marking.parts = parts;
        const QImage image = paintBoard({{cell, "27"}}, &marking);
        const PixelRect outline = outlineOf(cell);
        int columns = 0;
        for (int x = outline.x + 3; x < outline.x + outline.width - 3; ++x) {
            bool ink = false;
            for (int y = outline.y + 37; y < outline.y + outline.height - 3; ++y)
                ink |= grey(image, x, y) < 160;
            columns += ink;
        }
        return columns;
    };
    const int one = cornerInk({{cell, PartRole::body, bit(2), 3, 0}});
    const int two = cornerInk({{cell, PartRole::body, bit(2), 3, 0}, {cell, PartRole::body, bit(7), 4, 0}});
    QVERIFY2(one > 0 && two > one + 3, qPrintable(QStringLiteral("%1 %2").arg(one).arg(two)));
}

// The first colour a dark block behind its candidate, the second a light one in a frame, a candidate
// of neither left plain, though the cell holds all three of the pattern's digits.
void BoardMarkingTest::medusaColoursCandidatesNotCells() {
    constexpr int cell = 12;
    HintMarking marking = pattern({cell, cell}, bit(1) | bit(2) | bit(3));
    marking.parts = {{cell, PartRole::colourA, bit(1), 0, 0}, {cell, PartRole::colourB, bit(2), 0, 0}};
    const QImage image = paintBoard({{cell, "123"}}, &marking);
    const QPoint first = candidateAt(cell, 1), second = candidateAt(cell, 2), neither = candidateAt(cell, 3);
    QVERIFY(grey(image, first.x(), first.y()) < 110);
    QVERIFY(grey(image, second.x(), second.y()) > 180);
    QVERIFY(grey(image, second.x() - 1, second.y() + 5) < 150);  // the frame's left side
    QVERIFY(grey(image, neither.x(), neither.y()) > 200);
    QVERIFY(grey(image, neither.x() + 9, neither.y() + 5) > 200);  // where a frame's right side would be
}

// Set A (C2, D2) and set B (C5, I5, apart): A's top side solid, B's in dashes even for a lone cell.
void BoardMarkingTest::eachSetOfAnAlsXzHasItsOwnOutline() {
    HintMarking marking = pattern({19, 28, 22, 76});
    marking.parts = {{19, PartRole::body, 0, 0, 1},
                     {28, PartRole::body, 0, 0, 1},
                     {22, PartRole::setB, 0, 0, 2},
                     {76, PartRole::setB, 0, 0, 2}};
    const QImage image = paintBoard({{19, "45"}, {28, "45"}, {22, "23"}, {76, "25"}}, &marking);
    const auto topInk = [&](int cell) {
        const PixelRect outline = outlineOf(cell);
        int dark = 0, all = 0;
        for (int x = outline.x + 2; x < outline.x + outline.width - 2; ++x, ++all)
            dark += grey(image, x, outline.y + 2) < 120;
        return static_cast<double>(dark) / all;
    };
    QCOMPARE(topInk(19), 1.0);
    for (const int cell : {22, 76}) {
        QVERIFY2(topInk(cell) > 0.4 && topInk(cell) < 0.8, qPrintable(QString::number(topInk(cell))));
    }
    QVERIFY(topInk(28) < 0.1);  // D2 lies below C2 in the same set: one outline round both
}

// At the last stage the removals the hint named are struck where the board still shows them: grey
// with a stroke instead of black, the other candidates as they were.
void BoardMarkingTest::lastStageStrikesTheRemovals() {
    constexpr int target = 56, losing = 74;
    HintMarking marking{MarkingKind::target, {target}, bit(9)};
    const QImage plain = paintBoard({{target, "19"}, {losing, "29"}}, nullptr);
    const QImage before = paintBoard({{target, "19"}, {losing, "29"}}, &marking);
    marking.struck = {{losing, bit(9)}};
    const QImage last = paintBoard({{target, "19"}, {losing, "29"}}, &marking);
    const auto darkest = [](const QImage& image, QPoint at) {
        int found = 255;
        for (int y = at.y(); y < at.y() + 11; ++y)
            for (int x = at.x(); x < at.x() + 9; ++x)
                found = std::min(found, grey(image, x, y));
        return found;
    };
    const QPoint nine = candidateAt(losing, 9), two = candidateAt(losing, 2);
    QVERIFY(darkest(before, nine) < 60);
    QVERIFY(darkest(plain, nine) < 60);
    QVERIFY2(darkest(last, nine) >= 60 && darkest(last, nine) < 200,
             qPrintable(QString::number(darkest(last, nine))));
    QCOMPARE(last.copy(two.x(), two.y(), 9, 11), before.copy(two.x(), two.y(), 9, 11));
}

QTEST_MAIN(BoardMarkingTest)
#include "board_marking_test.moc"
