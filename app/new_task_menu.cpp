/*
 * Gives a button the actions its context menu shows, level choices first and the grade choice
 * after a separator. The level actions share one QActionGroup, which is exclusive by default, so
 * checking one unchecks the rest. Choices reach the caller through the two callbacks, and the
 * order of the addAction calls is the order in the menu.
 */
#include "app/new_task_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

#include "app/riddle_grade_menu.h"
#include "app/technique_practice_menu.h"
#include "logic/level_bands.h"

namespace {

QAction* levelAction(QActionGroup* group, const QString& text, const QString& name, const QString& tip) {
    QAction* action = group->addAction(text);
    action->setObjectName(name);
    action->setToolTip(tip);
    action->setCheckable(true);
    return action;
}

}  // namespace

void installNewTaskMenu(QWidget* button, std::function<void(LevelRange)> levelChosen,
                        std::function<void(int grade)> gradeChosen) {
    auto* levels = new QActionGroup(button);
    QAction* any = levelAction(levels, QStringLiteral("&Beliebig"), QStringLiteral("levelAny"),
                               QStringLiteral("Aufgaben jeder Schwierigkeit, wie sie kommen."));
    // setChecked emits no triggered signal, so levelChosen is not called for this initial choice;
    // the caller must start from the same range itself.
    any->setChecked(true);
    QObject::connect(any, &QAction::triggered, button, [levelChosen] { levelChosen(LevelRange{}); });
    int index = 0;
    for (const logic::LevelBand& band : logic::namedBands()) {
        const QString name = QString::fromUtf8(band.name.data(), static_cast<qsizetype>(band.name.size()));
        QAction* action = levelAction(
            levels, name, QStringLiteral("levelBand%1").arg(++index),
            QStringLiteral("Nur Aufgaben der Stufen %1 bis %2.").arg(band.lowest).arg(band.highest));
        const LevelRange range{band.lowest, band.highest};
        QObject::connect(action, &QAction::triggered, button, [levelChosen, range] { levelChosen(range); });
    }
    // Taken before techniquePracticeAction puts its techniques into the group, or they would also
    // stand beside the bands at the top of the menu.
    button->addActions(levels->actions());
    // After the bands, its techniques in the same group, so one of them all is checked.
    button->addAction(techniquePracticeAction(levels, levelChosen));
    auto* separator = new QAction(button);
    separator->setSeparator(true);
    button->addAction(separator);
    button->addAction(riddleGradeAction(button, std::move(gradeChosen)));
    button->setContextMenuPolicy(Qt::ActionsContextMenu);
}
