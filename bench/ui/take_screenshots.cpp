// Plays a game from a fixed seed and saves what the window shows at a few moments, to look at:
// a fresh task, a half-played board with "Hilfe anzeigen", the same board focused with its
// keyboard cursor on E5, the stages of Ctrl+T once every riddle is answered, the solved board, and
// the four stages of an X-Wing hint with their board marking on a typed-in grid with candidates,
// and the "Arbeitsblätter…" dialog.
// Usage: xvfb-run -s '-screen 0 1280x800x24' take_screenshots OUTPUT_DIRECTORY
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include "app/tfquadrelo.h"
#include "app/worksheet_dialog.h"
#include "tests/ui/form_controls.h"

namespace {

void click(Tfquadrelo& form, const char* name) {
    QTest::mouseClick(form.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

void enterIntoCell(Tfquadrelo& form, int index, const std::string& text) {
    ::enterIntoCell(form, columnOf(index) + 1, rowOf(index) + 1, QString::fromStdString(text));
}

bool save(Tfquadrelo& form, const QDir& directory, const char* name) {
    QApplication::processEvents();
    const QString path = directory.filePath(QString::fromLatin1(name));
    const bool saved = form.grab().save(path);
    qInfo("%s %s", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: take_screenshots OUTPUT_DIRECTORY");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral("."))) {
        qCritical("cannot make %s", argv[1]);
        return 1;
    }
    Tfquadrelo form([] { return 1u; });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    click(form, "p1d12");
    bool ok = save(form, directory, "fresh_task.png");

    const CellGrid task = form.taskGrid();
    int answered = 0;
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 9; ++row) {
            const int i = CellGrid::index(column, row);
            if (!task.at(i).empty() && answered++ % 2 == 0) enterIntoCell(form, i, task.at(i));
        }
    enterIntoCell(form, 40, "37");
    click(form, "p1d5");
    click(form, "CB1");
    pressCell(form, 9, 1);
    ok = save(form, directory, "half_played_with_hints.png") && ok;

    pressKey(form, Qt::Key_Escape);  // drops the popup; the keyboard is back on the board, on A9
    for (int i = 0; i < 4; ++i) {
        pressKey(form, Qt::Key_Down);
        pressKey(form, Qt::Key_Left);
    }
    ok = save(form, directory, "keyboard_cursor.png") && ok;

    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty()) enterIntoCell(form, i, task.at(i));
    for (const char* stage :
         {"hint_stage_1.png", "hint_stage_2.png", "hint_stage_3.png", "hint_stage_4.png"}) {
        QTest::keyClick(form.windowHandle(), Qt::Key_T, Qt::ControlModifier);
        ok = save(form, directory, stage) && ok;
    }
    click(form, "p1d3");
    ok = save(form, directory, "solved.png") && ok;

    // Its first step needs an X-Wing on the 5 in rows F and I, which leaves B4 = 5.
    const char xWingFirst[] =
        "8296371451...9.3263562148792..7....15.......26...2.7.3465372918712..9.3498314.2.7";
    Tfquadrelo typed([] { return 1u; });
    typed.show();
    if (!QTest::qWaitForWindowExposed(&typed)) return 1;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (xWingFirst[i] != '.') enterIntoCell(typed, i, std::string(1, xWingFirst[i]));
    click(typed, "p1d5");
    click(typed, "CB1");
    for (const char* stage :
         {"x_wing_stage_1.png", "x_wing_stage_2.png", "x_wing_stage_3.png", "x_wing_stage_4.png"}) {
        QTest::keyClick(typed.windowHandle(), Qt::Key_T, Qt::ControlModifier);
        ok = save(typed, directory, stage) && ok;
    }
    WorksheetDialog dialog([] { return 2026u; }, &typed);
    dialog.show();
    QApplication::processEvents();
    const QString dialogPath = directory.filePath(QStringLiteral("worksheet_dialog.png"));
    ok = dialog.grab().save(dialogPath) && ok;
    qInfo("wrote %s", qPrintable(dialogPath));
    return ok ? 0 : 1;
}
