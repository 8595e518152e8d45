// The riddle list of a worksheet page, for the most riddles a task has (every given a riddle) and
// for the longest texts: set in 11 points with superscripts nearly as tall as digits, every line
// inside the page's margins, between the board's picture and the footer, no two lines on one
// another, and every word of every riddle printed, in order.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>

#include "draw/fresh_task_page.h"
#include "draw/riddle_list.h"
#include "grid/cell_grid.h"
#include "pdf/class_print_size.h"
#include "pdf/sheet_writer.h"
#include "task/catalogue.h"
#include "task/task_generator.h"
#include "worksheet/worksheet_task.h"

namespace {

constexpr int kDotsPerInch = 1200;
// The most givens a catalogue puzzle has, each a riddle on a sheet without --raetsel.
constexpr int kFullestTask = 37;

// The riddle lines of a task whose first `count` cells (in reading order) hide the given texts.
QStringList riddleLines(const std::vector<QString>& texts, int count) {
    QStringList lines{QStringLiteral("Aufgaben")};
    for (int i = 0; i < count; ++i)
        lines << QString::fromStdString(cellLabel(i % 9, i / 9)) + QStringLiteral(" : ") +
                     texts[static_cast<std::size_t>(i) % texts.size()];
    return lines;
}

// The longest riddle list a task can have: a task asks each given by a riddle for its digit, so
// the fullest task with each digit's widest riddles (as the list prints them), as many of each as
// its givens allow (five of one digit, four of the others), the widest first.
std::vector<QString> widestRiddles(const RiddleList& list, int count) {
    const CatalogueLines& riddles = riddleCatalogue();
    const int perDigit = riddlesPerDigit(riddles);
    std::vector<std::vector<QString>> byDigit(9);
    for (int digit = 1; digit <= 9; ++digit) {
        auto& texts = byDigit[static_cast<std::size_t>(digit - 1)];
        for (int number = 0; number < perDigit; ++number)
            texts.push_back(QString::fromStdString(riddleText(riddles, perDigit, digit, number)));
        std::stable_sort(texts.begin(), texts.end(),
                         [&](const QString& a, const QString& b) { return list.width(a) > list.width(b); });
    }
    std::vector<QString> chosen;
    for (std::size_t rank = 0; static_cast<int>(chosen.size()) < count; ++rank) {
        std::vector<QString> next;
        for (const auto& texts : byDigit)
            next.push_back(texts[rank]);
        std::stable_sort(next.begin(), next.end(),
                         [&](const QString& a, const QString& b) { return list.width(a) > list.width(b); });
        for (const QString& text : next)
            if (static_cast<int>(chosen.size()) < count) chosen.push_back(text);
    }
    return chosen;
}

// The height of the ink a text leaves in a font, in pixels of the page's resolution.
int inkHeight(const QFont& font, const QString& text) {
    QImage image(800, 800, QImage::Format_Grayscale8);
    const int dotsPerMetre = static_cast<int>(kDotsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(100, 500), text);
    painter.end();
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.constScanLine(y)[x] < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < top ? 0 : bottom - top + 1;
}

QString words(const QStringList& lines) {
    return lines.join(QLatin1Char(' ')).simplified();
}

}  // namespace

class RiddleListTest : public QObject {
    Q_OBJECT

private slots:
    void typeIsLargeAndItsSuperscriptsLegible();
    void everyRiddleFitsInsideThePage_data();
    void everyRiddleFitsInsideThePage();
    void aFewRiddlesStayOneColumnUnderTheBoard();
    void everyTaskOfTheGeneratorFitsInElevenPoints();
    void aNumberKeepsItsUnit();
};

// Every task of the plain draw, every given a riddle, in 11 points; a class's set in 11 points
// too, with at most the riddles per task the set's rule for 11 points leaves.
void RiddleListTest::everyTaskOfTheGeneratorFitsInElevenPoints() {
    const RiddleList list(kDotsPerInch);
    const WorksheetPageGeometry page = worksheetPageGeometry(worksheetArea(), worksheetPaperWidth(), true,
                                                             true, QStringLiteral("Aufgabe 1 von 1"));
    Lcg rng(1);
    qsizetype fullest = 0;
    for (int task = 0; task < 3000; ++task) {
        const Task made = generateTask(rng);
        QStringList lines;
        for (const std::string& line : made.riddleLines)
            lines << QString::fromStdString(line);
        fullest = std::max(fullest, lines.size());
        QVERIFY2(list.layout(lines, page.list).fits, qPrintable(lines.join(QLatin1Char('\n'))));
    }
    QVERIFY(fullest > kFullestTask - 3);

    for (const int grade : {3, 7, 13}) {
        SheetOptions options;
        options.seed = 5;
        options.count = 300;
        options.headerBand = true;
        options.title = "Klasse";
        options.riddles.highestGrade = grade;
        const int limit = riddlesInElevenPoints(options);
        Lcg again(options.seed);
        for (std::uint32_t number = 1; number <= options.count; ++number) {
            const Task made = generateTask(again, options.riddles);
            const FreshTaskPage sheet(worksheetTask(made, options.seed, number, limit));
            const QStringList lines = sheet.page().riddleLines;
            QVERIFY2(list.layout(lines, page.list).fits, qPrintable(lines.join(QLatin1Char('\n'))));
        }
    }
}

// A number and its unit stand on one line however narrow the column: "12 cm" is never split.
void RiddleListTest::aNumberKeepsItsUnit() {
    const RiddleList list(kDotsPerInch);
    const QString riddle = QStringLiteral("A1 : Rechteckbreite bei 12 cm² Fläche und 4 cm Länge und 49 Pi");
    for (double share = 0.3; share <= 1.0; share += 0.05) {
        const double width = list.width(riddle) * share;
        const RiddleListLayout layout =
            list.layout({riddle}, {QRectF(0, 0, width, 1e6), QRectF(0, 0, 2 * width, 1e6), 0});
        for (const ListLine& line : layout.lines) {
            const QStringList words = line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(
                !words.last().front().isDigit() || words.size() == 1 || line.text == layout.lines.back().text,
                qPrintable(line.text));
            QVERIFY2(!QStringList({QStringLiteral("cm²"), QStringLiteral("cm"), QStringLiteral("Pi")})
                          .contains(words.first()),
                     qPrintable(line.text));
        }
    }
}

void RiddleListTest::typeIsLargeAndItsSuperscriptsLegible() {
    const RiddleList list(kDotsPerInch);
    QVERIFY(list.font().pointSizeF() >= 11);
    const int digit = inkHeight(list.font(), QStringLiteral("2"));
    for (const QString& superscript : {QStringLiteral("²"), QStringLiteral("³"), QStringLiteral("⁴")}) {
        QVERIFY(isSuperscriptDigit(superscript.front()));
        const int raised = inkHeight(list.superscriptFont(), superscript);
        // About an 8-point digit beside the 11-point ones; the font's own would be 6 points.
        QVERIFY2(raised * 10 >= digit * 7,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(superscript).arg(raised).arg(digit)));
    }
    QVERIFY(!isSuperscriptDigit(QLatin1Char('2')));
    // A superscript is measured at its own size.
    QVERIFY(list.width(QStringLiteral("x²")) >
            list.width(QStringLiteral("x")) + list.width(QStringLiteral("²")) / 2);
}

void RiddleListTest::everyRiddleFitsInsideThePage_data() {
    QTest::addColumn<bool>("headerBand");
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("longest");
    QTest::addColumn<int>("count");
    // The widest texts of every digit in one task are far beyond any task the program makes
    // (everyTaskOfTheGeneratorFitsInElevenPoints): they step down in size, still inside the page.
    QTest::newRow("widest texts, title and name line") << true << true << true << kFullestTask;
    QTest::newRow("widest texts, name line") << true << false << true << kFullestTask;
    QTest::newRow("widest texts, no header band") << false << false << true << kFullestTask;
    QTest::newRow("widest texts, 30 riddles") << true << true << true << 30;
    QTest::newRow("short texts, title and name line") << true << true << false << kFullestTask;
    QTest::newRow("short texts, no header band") << false << false << false << kFullestTask;
}

void RiddleListTest::everyRiddleFitsInsideThePage() {
    QFETCH(bool, headerBand);
    QFETCH(bool, title);
    QFETCH(bool, longest);
    QFETCH(int, count);
    std::vector<QString> texts = widestRiddles(RiddleList(kDotsPerInch), count);
    if (!longest) texts = {QStringLiteral("1² + 2²"), QStringLiteral("Anzahl der Kontinente")};
    const QStringList lines = riddleLines(texts, count);

    const PrintableArea area = worksheetArea();
    const WorksheetPageGeometry page = worksheetPageGeometry(
        area, worksheetPaperWidth(), headerBand, title,
        QStringLiteral("Aufgabe 28 von 28 · Stufe 11 · Rätsel bis Klasse 13 · Satz 4294967295/28"));
    const RiddleList list = RiddleList::forPage(lines, page.list, kDotsPerInch);
    const RiddleListLayout layout = list.layout(lines, page.list);
    QVERIFY(layout.fits);
    QCOMPARE(layout.columns, 2);
    QVERIFY(list.font().pointSizeF() >= (longest ? kSmallestRiddlePoints + 1 : kWorksheetRiddlePoints));
    QVERIFY(layout.lineHeight >= list.font().pointSizeF() * kDotsPerInch / 72);

    // 10 mm inside the paper's edges is the printable area: 0 to its width and height here.
    const QRectF inside(0, 0, area.width, area.height);
    const double listTop = page.list.twoColumns.top();
    QVERIFY(listTop >= page.picture.top() + page.picture.height() * 0.9);
    std::vector<QRectF> boxes;
    for (const ListLine& line : layout.lines) {
        const QRectF box = list.box(line);
        QVERIFY2(inside.contains(box), qPrintable(line.text));
        QVERIFY2(box.top() >= listTop, qPrintable(line.text));
        QVERIFY2(box.bottom() <= page.footer.top(), qPrintable(line.text));
        for (const QRectF& other : boxes)
            QVERIFY2(!box.intersects(other), qPrintable(line.text));
        boxes.push_back(box);
    }
    QVERIFY(page.footer.bottom() <= inside.bottom() && inside.contains(page.footer));
    QVERIFY(page.picture.bottom() < page.footer.top());

    // Every word, in order: the riddles as written, broken into lines only at blanks.
    QStringList printed;
    for (const ListLine& line : layout.lines)
        printed << line.text;
    QCOMPARE(words(printed), words(lines));
    // Each riddle starts a line at a column's edge; its further lines are indented.
    const double firstColumn = page.list.twoColumns.left();
    const double secondColumn = firstColumn + (page.list.twoColumns.width() + page.list.gutter) / 2;
    for (const ListLine& line : layout.lines) {
        const bool starts = line.text == QStringLiteral("Aufgaben") ||
                            QRegularExpression(QStringLiteral("^[A-I][1-9] : ")).match(line.text).hasMatch();
        const bool atEdge =
            qAbs(line.topLeft.x() - firstColumn) < 1 || qAbs(line.topLeft.x() - secondColumn) < 1;
        QVERIFY2(starts == atEdge, qPrintable(line.text));
    }
}

void RiddleListTest::aFewRiddlesStayOneColumnUnderTheBoard() {
    const RiddleList list(kDotsPerInch);
    const WorksheetPageGeometry page = worksheetPageGeometry(worksheetArea(), worksheetPaperWidth(), false,
                                                             false, QStringLiteral("Aufgabe 1 von 1"));
    const QStringList lines = riddleLines(widestRiddles(list, 12), 12);
    const RiddleListLayout layout = list.layout(lines, page.list);
    QVERIFY(layout.fits);
    QCOMPARE(layout.columns, 1);
    QCOMPARE(layout.lines.size(), static_cast<std::size_t>(lines.size()));
    for (const ListLine& line : layout.lines) {
        QCOMPARE(line.topLeft.x(), static_cast<double>(page.picture.left()));
        QVERIFY(list.box(line).right() <= worksheetArea().width);
    }
}

QTEST_MAIN(RiddleListTest)
#include "riddle_list_test.moc"
