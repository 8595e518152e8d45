// Ctrl+T on the real window: the texts in the status line, the stages per press and their reset on
// any change of the board, the key wherever the focus is, and every text fitting the status line.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <utility>

#include "app/board_widget.h"
#include "app/tfquadrelo.h"
#include "draw/board_painter.h"
#include "solver/search.h"
#include "tests/ui/form_controls.h"

namespace {

// Its first logical step is a naked pair in row I, which leaves G3 = 9.
const char kNakedPairFirst[] =
    "845132796397586142216.4.853924815367683274519751...42843...1..5172.5...456.4....1";

const QString kAskForATask = QStringLiteral(" Tipp: Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen.");
const QStringList kNakedPairStages = {QStringLiteral(" Tipp: Schau auf Zeile I."),
                                      QStringLiteral(" Tipp: nacktes Paar 2/9 in Zeile I: I5 und I7."),
                                      QStringLiteral(" Tipp: Damit fällt die 9 in I3 und I6 weg."),
                                      QStringLiteral(" Tipp: G3 = 9: in Block 7 bleibt für die 9 nur G3.")};

}  // namespace

class HintTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup() {
        form.reset();
        const QStringList cutOff = std::exchange(notDrawnWhole, {});
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('|'))));
    }

    void worksWhereverTheFocusIs_data();
    void worksWhereverTheFocusIs();
    void stagesAdvanceUntilTheBoardChanges();
    void boardMarksEachStageUntilAPressElsewhere();
    void repeatedDigitsWithoutATask();
    void guidesThroughATaskToTheEnd();
    void onlyGuessingHelps();
    void ignoredWhileASearchRuns();
    void longestTextsFitTheStatusLine_data();
    void longestTextsFitTheStatusLine();
    void hilfeGebenMakesTheKeyKnown();

private:
    void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    // Index in reading order, as the cell grid counts.
    void enterIntoCell(int index, const QString& text) {
        ::enterIntoCell(*form, columnOf(index) + 1, rowOf(index) + 1, text);
    }
    // Types a grid line (row first, '.' open) into the board.
    void typeGrid(const char* line) {
        for (int i = 0; i < 81; ++i)
            if (line[i] != '.') enterIntoCell(i, QString(QLatin1Char(line[i])));
    }
    // Presses Ctrl+T and checks that the text it shows is drawn whole.
    QString hint() {
        pressKey(*form, Qt::Key_T, Qt::ControlModifier);
        if (!statusDrawnWhole()) notDrawnWhole << status();
        return status();
    }
    bool statusDrawnWhole() const;

    QStringList notDrawnWhole;  // hint texts cut off in the status line, checked after each test
};

void HintTest::init() {
    QApplication::setQuitOnLastWindowClosed(false);
    form = std::make_unique<Tfquadrelo>([] { return 1u; });
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get(), waitMs()));
    // The input control would put its own texts into the status line.
    control<QCheckBox>("p1cb1")->setChecked(false);
}

// The status line's text in its picture: all its ink inside the inner bevel, and as wide as the text
// is, so nothing was cut off at either end.
bool HintTest::statusDrawnWhole() const {
    auto* line = control<QLabel>("p1p4");
    const QImage picture = line->grab().toImage();
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (QColor(picture.pixel(x, y)).lightness() < 100) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const QString text = line->text().trimmed();
    if (text.isEmpty()) return right < 0;
    const bool insideBevel =
        left > 2 && right < picture.width() - 3 && top > 2 && bottom < picture.height() - 3;
    return insideBevel && right - left + 1 >= QFontMetrics(line->font()).horizontalAdvance(text) - 4;
}

void HintTest::worksWhereverTheFocusIs_data() {
    QTest::addColumn<QByteArray>("focus");
    for (const char* name : {"Memo1", "Edit3", "p1d5", "p1cb1"})
        QTest::addRow("%s", name) << QByteArray(name);
}

void HintTest::worksWhereverTheFocusIs() {
    QFETCH(QByteArray, focus);
    if (focus == "Edit3") pressCell(*form, 1, 1);  // the entry popup open over A1
    control<QWidget>(focus.constData())->setFocus();
    const QString memo = control<QPlainTextEdit>("Memo1")->toPlainText();
    QCOMPARE(hint(), kAskForATask);
    // The key reached no control: nothing typed, nothing pressed.
    QCOMPARE(control<QPlainTextEdit>("Memo1")->toPlainText(), memo);
    QCOMPARE(control<QLineEdit>("Edit3")->text(), QString());
    QVERIFY(form->workField() == CellGrid());
}

void HintTest::stagesAdvanceUntilTheBoardChanges() {
    typeGrid(kNakedPairFirst);
    for (const QString& stage : kNakedPairStages)
        QCOMPARE(hint(), stage);
    QCOMPARE(hint(), kNakedPairStages[3]);  // the last stage stays

    // Candidates of the player in C6 are a change too, even all nine, which leave the hint as it was.
    enterIntoCell(CellGrid::index(5, 2), QStringLiteral("123456789"));
    QCOMPARE(hint(), kNakedPairStages[0]);
    QCOMPARE(hint(), kNakedPairStages[1]);
    click("p1d5");
    QCOMPARE(hint(), kNakedPairStages[0]);

    enterIntoCell(CellGrid::index(2, 6), QStringLiteral("9"));  // the player follows the hint: G3 = 9
    QVERIFY(hint().startsWith(QStringLiteral(" Tipp: Schau auf ")));
    hint();
    QVERIFY(hint().contains(QLatin1Char('=')));
    QVERIFY(status() != kNakedPairStages[3]);
}

// Each stage tints its own cells and no other; the printed page's view never holds the marking; a
// press elsewhere leaves the board exactly as it was before the hint.
void HintTest::boardMarksEachStageUntilAPressElsewhere() {
    typeGrid(kNakedPairFirst);
    click("p1d5");  // candidates in every open cell, shown
    click("CB1");
    auto* board = control<BoardWidget>("pb4");
    const auto picture = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    const QImage unmarked = picture(board->grab().toImage());
    const BoardGeometry geometry(board->width(), board->height());
    const QList<QStringList> stageCells = {
        {"I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8", "I9"}, {"I5", "I7"}, {"I3", "I6"}, {"G3"}};
    for (int stage = 0; stage < stageCells.size(); ++stage) {
        QCOMPARE(hint(), kNakedPairStages[stage]);
        const QImage marked = picture(board->grab().toImage());
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 9; ++column) {
                const PixelRect cell = geometry.cellOutline(column, row);
                bool differs = false;
                for (int y = cell.y + 1; y < cell.y + cell.height - 1; ++y)
                    for (int x = cell.x + 1; x < cell.x + cell.width - 1; ++x)
                        differs |= marked.pixel(x, y) != unmarked.pixel(x, y);
                const QString name = QStringLiteral("%1%2").arg(QChar(u'A' + row)).arg(column + 1);
                QVERIFY2(differs == stageCells[stage].contains(name),
                         qPrintable(QStringLiteral("stage %1, %2").arg(stage + 1).arg(name)));
            }
        QImage printed(board->size(), QImage::Format_RGB32);
        QPainter painter(&printed);
        BoardPainter().paint(painter, board->view());
        painter.end();
        QVERIFY(printed == unmarked);
    }
    QTest::mouseClick(control<QWidget>("Memo1"), Qt::LeftButton);
    QVERIFY(picture(board->grab().toImage()) == unmarked);
    QCOMPARE(status(), kNakedPairStages[3]);  // the text stays; only the marking ends
}

void HintTest::repeatedDigitsWithoutATask() {
    enterIntoCell(0, QStringLiteral("4"));
    enterIntoCell(CellGrid::index(8, 0), QStringLiteral("4"));  // A1 and A9
    QCOMPARE(hint(), QStringLiteral(" Tipp: Das Arbeitsfeld enthält Fehler."));
    QCOMPARE(hint(), QStringLiteral(" Tipp: Das Arbeitsfeld enthält Fehler."));
}

void HintTest::guidesThroughATaskToTheEnd() {
    click("p1d12");
    const CellGrid task = form->taskGrid();
    CellGrid solution = task;
    NullSearchHost quiet;
    search(solution, SearchParams::solveProblem(), quiet);
    int givens = 0, firstOpen = -1, lastGiven = -1;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const int index = CellGrid::index(column, row);
            if (!task.at(index).empty())
                ++givens, lastGiven = index;
            else if (firstOpen < 0)
                firstOpen = index;
        }
    QCOMPARE(hint(), QStringLiteral(" Tipp: Noch %1 Rätsel offen.").arg(givens));

    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty() && i != lastGiven) enterIntoCell(i, QString::fromStdString(task.at(i)));
    QCOMPARE(hint(), QStringLiteral(" Tipp: Noch 1 Rätsel offen."));

    // A wrong digit in the first open cell of reading order comes before the riddles.
    const QString wrong = solution.at(firstOpen) == "1" ? QStringLiteral("2") : QStringLiteral("1");
    enterIntoCell(firstOpen, wrong);
    const std::string label = cellLabel(columnOf(firstOpen), rowOf(firstOpen));
    QCOMPARE(hint(),
             QStringLiteral(" Tipp: In %1 steht eine falsche Zahl.").arg(QString::fromStdString(label)));
    enterIntoCell(firstOpen, QString());
    QCOMPARE(hint(), QStringLiteral(" Tipp: Noch 1 Rätsel offen."));

    enterIntoCell(lastGiven, QString::fromStdString(task.at(lastGiven)));
    QVERIFY(hint().startsWith(QStringLiteral(" Tipp: Schau auf ")));
    click("p1d3");
    QCOMPARE(hint(), QStringLiteral(" Tipp: Alles gelöst."));
}

void HintTest::onlyGuessingHelps() {
    enterIntoCell(0, QStringLiteral("1"));
    QCOMPARE(hint(), QStringLiteral(" Tipp: Probiere in A2: 2, 3, 4, 5, 6, 7, 8 oder 9."));
    QVERIFY(hint().startsWith(QStringLiteral(" Tipp: A2 = ")));
}

void HintTest::ignoredWhileASearchRuns() {
    typeGrid(kNakedPairFirst);
    QString duringSearch;
    QTimer::singleShot(0, form.get(), [&] {
        pressKey(*form, Qt::Key_T, Qt::ControlModifier);
        duringSearch = status();
        click("p1d2");
    });
    click("p1d3");
    QVERIFY2(!duringSearch.contains(QStringLiteral("Tipp")), qPrintable(duringSearch));
    QCOMPARE(status(), QStringLiteral(" Berechnung abgebrochen!"));
    // The press during the search counted for nothing: this one is the first.
    QCOMPARE(hint(), kNakedPairStages[0]);
}

void HintTest::longestTextsFitTheStatusLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    for (const char* text :
         {" Tipp: Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen.", " Tipp: Noch 81 Rätsel offen.",
          " Tipp: Das Arbeitsfeld enthält Fehler.",
          " Tipp: Das Arbeitsfeld hat keine Lösung – eine Zahl ist falsch.",
          // The longest form of each stage text past level 4.
          " Tipp: Block-Reihen-Reduktion der 9: Block 9, Spalte 8.",
          " Tipp: Erst: Block-Reihen-Reduktion 9: Spalte 8, Block 9.",
          " Tipp: verstecktes Tripel 2/3/5 in Spalte 9: G9, H9 und I9.",
          " Tipp: Erst: nacktes Tripel 2/3/5 in Block 9: G7, H8 und I9.",
          " Tipp: Dann: verstecktes Paar 3/7 in Spalte 7: D7 und H7.",
          " Tipp: Erst: verstecktes Tripel 2/3/5: G9, H9, I9.",
          " Tipp: Damit bleiben in G7, H8 und I9 nur 2/3/5.",
          " Tipp: Damit fallen 1/2/9 in E2, E7 und 4 weiteren weg.",
          " Tipp: Damit fällt die 1 in A1, F3, F6 und 3 weiteren weg.",
          " Tipp: einfache Färbung auf der 5: B2, C1 und 18 weiteren.",
          " Tipp: X-Wing auf der 5: Zeilen F und I, Spalten 6 und 8.",
          " Tipp: Swordfish auf der 1: Zeilen C/E/H, Spalten 1/3/6.",
          " Tipp: Skyscraper auf der 3: Zeilen B/F, Spitzen B6/F4.",
          " Tipp: 2-String-Kite der 7: Zeile E/Spalte 7, Enden E4/B7.",
          " Tipp: W-Wing: C2 und I6 (3/8), Brücke 3 in E2 und E6.",
          " Tipp: Erst: W-Wing: C2/I6 (3/8), Brücke 3 in E2/E6.",
          " Tipp: XYZ-Wing: Angel B2, Flügel B1 und D2.",
          " Tipp: XY-Kette auf der 7 von C8 nach D7 (16 Felder).", " Tipp: Erst: X-Kette der 8: A8 bis E9.",
          " Tipp: I9 = 9: in Spalte 9 bleibt für die 9 nur I9.", " Tipp: In I9 fehlt ein nötiger Kandidat.",
          " Tipp: Schau auf die 9 in Block 6 (Mitte rechts).",
          " Tipp: Probiere in A3: 1, 2, 3, 4, 5, 6, 7, 8 oder 9."})
        QTest::addRow("%s", text) << QString::fromUtf8(text) << true;
    // The check itself: a text too long for the line is found out.
    QTest::addRow("too long") << QStringLiteral(
                                     " Tipp: Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen, bitte.")
                              << false;
}

void HintTest::longestTextsFitTheStatusLine() {
    QFETCH(QString, text);
    QFETCH(bool, fits);
    control<QLabel>("p1p4")->setText(text);
    QCOMPARE(statusDrawnWhole(), fits);
}

void HintTest::hilfeGebenMakesTheKeyKnown() {
    auto* button = control<QWidget>("p1d5");
    QVERIFY(button->toolTip().contains(QStringLiteral("Strg+T")));
    QVERIFY(button->accessibleDescription().contains(QStringLiteral("Strg+T")));
}

QTEST_MAIN(HintTest)
#include "hint_test.moc"
