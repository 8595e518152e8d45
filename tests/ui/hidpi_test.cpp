// The window at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2): it keeps its layout in
// logical pixels and draws every line and letter at the full physical resolution, never as an
// enlarged picture of the ratio-1 window.
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/tfquadrelo.h"
#include "tests/ui/form_controls.h"

namespace {

constexpr qreal kRatio = 2;
constexpr int kX0 = 52;  // the board's origin in the standard window
constexpr int kY0 = 61;
const QColor kWhite(0xFF, 0xFF, 0xFF);

// How the ink of a text area looks in one picture, in its own pixels.
struct Ink {
    int dark = 0;         // pixels at least half way from the background to full colour
    int partial = 0;      // pixels touched by the glyph's edge only
    int blocks = 0;       // aligned 2 x 2 blocks holding any ink
    int mixedBlocks = 0;  // of those, blocks whose four pixels differ: detail finer than 2 pixels
};

int distance(QColor a, QColor b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

Ink measureInk(const QImage& image, QRect area) {
    const QColor background = image.pixelColor(area.topLeft());
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int d = distance(image.pixelColor(x, y), background);
            ink.dark += d >= 128 ? 1 : 0;
            ink.partial += d > 0 && d < 128 ? 1 : 0;
        }
    }
    for (int y = area.top(); y < area.bottom(); y += 2) {
        for (int x = area.left(); x < area.right(); x += 2) {
            const QColor corner = image.pixelColor(x, y);
            const QColor others[] = {image.pixelColor(x + 1, y), image.pixelColor(x, y + 1),
                                     image.pixelColor(x + 1, y + 1)};
            bool inked = distance(corner, background) > 0, mixed = false;
            for (const QColor& other : others) {
                inked = inked || distance(other, background) > 0;
                mixed = mixed || other != corner;
            }
            ink.blocks += inked ? 1 : 0;
            ink.mixedBlocks += inked && mixed ? 1 : 0;
        }
    }
    return ink;
}

}  // namespace

class HidpiTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form.reset(); }

    void windowRunsAtRatioTwo();
    void controlsKeepTheirLogicalPlaces_data();
    void controlsKeepTheirLogicalPlaces();
    void linesCoverWholePhysicalPixels_data();
    void linesCoverWholePhysicalPixels();
    void textIsDrawnAtFullResolution_data();
    void textIsDrawnAtFullResolution();

private:
    // The same widgets painted into a picture of ratio 1, for comparison.
    QImage ratioOnePicture() const {
        QImage image(form->size(), QImage::Format_RGB32);
        image.fill(kWhite);
        form->render(&image);
        return image;
    }
};

void HidpiTest::init() {
    QApplication::setQuitOnLastWindowClosed(false);
    form = std::make_unique<Tfquadrelo>([] { return 1u; });
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get(), waitMs()));
}

void HidpiTest::windowRunsAtRatioTwo() {
    QCOMPARE(form->devicePixelRatioF(), kRatio);
    QCOMPARE(form->size(), QSize(1075, 698));
    const QPixmap picture = form->grab();
    QCOMPARE(picture.devicePixelRatio(), kRatio);
    QCOMPARE(picture.size(), QSize(2150, 1396));
    QCOMPARE(form->logicalDpiX(), 96);
}

void HidpiTest::controlsKeepTheirLogicalPlaces_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("place");
    const std::vector<ControlPlace>& rows = windowControlPlaces();
    for (const auto& row : rows)
        QTest::addRow("%s", row.name) << QByteArray(row.name) << row.place;
}

void HidpiTest::controlsKeepTheirLogicalPlaces() {
    QFETCH(QByteArray, name);
    QFETCH(QRect, place);
    QCOMPARE(placeInWindow(*form, name.constData()), place);
}

void HidpiTest::linesCoverWholePhysicalPixels_data() {
    QTest::addColumn<QPoint>("start");  // the line's first logical pixel on the scan
    QTest::addColumn<bool>("across");   // scan to the right (a vertical line), else downwards
    QTest::addColumn<int>("width");     // in logical pixels
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("cursorOnE5");  // the board focused, its cursor moved to E5 by keys
    const QColor gray(0x80, 0x80, 0x80), black(0, 0, 0), navy(0, 0, 0x80), cursor(0x00, 0x78, 0xD7);
    QTest::addRow("cell outline, vertical") << QPoint(kX0 + 48, kY0 + 20) << true << 1 << gray << false;
    QTest::addRow("cell outline, horizontal") << QPoint(kX0 + 20, kY0 + 48) << false << 1 << gray << false;
    QTest::addRow("box line, vertical") << QPoint(kX0 + 143, kY0 + 20) << true << 2 << black << false;
    QTest::addRow("box line, horizontal") << QPoint(kX0 + 20, kY0 + 143) << false << 2 << black << false;
    QTest::addRow("frame, left") << QPoint(kX0 - 2, kY0 + 20) << true << 3 << navy << false;
    QTest::addRow("frame, bottom") << QPoint(kX0 + 20, kY0 + 432) << false << 3 << navy << false;
    const QPoint e5(kX0 + 4 * 48, kY0 + 4 * 48);
    QTest::addRow("cursor frame, left") << e5 + QPoint(2, 20) << true << 2 << cursor << true;
    QTest::addRow("cursor frame, top") << e5 + QPoint(20, 2) << false << 2 << cursor << true;
}

// Along the scan: one white physical pixel, then exactly twice the width in the line's colour,
// then white again; a line blurred by scaling would show grey steps instead.
void HidpiTest::linesCoverWholePhysicalPixels() {
    QFETCH(QPoint, start);
    QFETCH(bool, across);
    QFETCH(int, width);
    QFETCH(QColor, colour);
    QFETCH(bool, cursorOnE5);
    if (cursorOnE5) {
        findControl<QWidget>(*form, "Memo1")->setFocus();
        pressKey(*form, Qt::Key_Tab);
        for (int i = 0; i < 4; ++i) {
            pressKey(*form, Qt::Key_Right);
            pressKey(*form, Qt::Key_Down);
        }
    }
    const QImage image = form->grab().toImage();
    const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
    const QPoint first = start * 2 + (across ? QPoint(0, 1) : QPoint(1, 0));  // inside the logical pixel
    QCOMPARE(image.pixelColor(first - step), kWhite);
    for (int i = 0; i < 2 * width; ++i)
        QCOMPARE(image.pixelColor(first + step * i), colour);
    QCOMPARE(image.pixelColor(first + step * (2 * width)), kWhite);
}

void HidpiTest::textIsDrawnAtFullResolution_data() {
    QTest::addColumn<QRect>("area");  // logical pixels of the window
    QTest::addRow("entry digit") << QRect(kX0 + 4 * 48 + 2, kY0 + 4 * 48 + 2, 45, 45);
    QTest::addRow("candidate digits") << QRect(kX0 + 8 * 48 + 2, kY0 + 2, 45, 45);
    QTest::addRow("row letter") << QRect(kX0 - 40, kY0 + 8, 28, 32);
    QTest::addRow("column digit") << QRect(kX0 + 4 * 48 + 8, kY0 + 440, 32, 30);
    QTest::addRow("status line") << QRect(120, 558, 300, 22);
    QTest::addRow("riddle list") << QRect(540, 10, 200, 40);
}

// The same areas at ratio 1 and 2: four times the dark pixels, and glyph edges placed on single
// physical pixels (an enlarged ratio-1 picture would only hold uniform 2 x 2 blocks), with a thinner
// fringe of partly covered pixels for the area they enclose.
void HidpiTest::textIsDrawnAtFullResolution() {
    QFETCH(QRect, area);
    QTest::mouseClick(control<QCheckBox>("CB1"), Qt::LeftButton);
    enterIntoCell(*form, 5, 5, "8");
    enterIntoCell(*form, 9, 1, "123456789");
    enterIntoCell(*form, 6, 5, "8");  // a second 8 in row E: the status line reports the conflict
    QCOMPARE(control<QLabel>("p1p4")->text(), QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!"));
    control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("Aufgaben\nA1 : Anzahl der Wochentage"));

    const Ink one = measureInk(ratioOnePicture(), area);
    const Ink two = measureInk(form->grab().toImage(), QRect(area.topLeft() * 2, area.size() * 2));
    QVERIFY2(one.dark > 20, "the area holds text");
    const double darkRatio = double(two.dark) / one.dark;
    QVERIFY2(darkRatio > 3.3 && darkRatio < 4.7,
             qPrintable(QStringLiteral("dark pixels x%1").arg(darkRatio)));
    QVERIFY2(
        two.mixedBlocks * 3 > two.blocks,
        qPrintable(
            QStringLiteral("%1 of %2 inked blocks hold finer detail").arg(two.mixedBlocks).arg(two.blocks)));
    const double fringeOne = double(one.partial) / one.dark, fringeTwo = double(two.partial) / two.dark;
    QVERIFY2(fringeTwo < 0.8 * fringeOne,
             qPrintable(QStringLiteral("fringe per dark pixel %1 at ratio 1, %2 at ratio 2")
                            .arg(fringeOne)
                            .arg(fringeTwo)));
}

QTEST_MAIN(HidpiTest)
#include "hidpi_test.moc"
