#include "app/riddle_grade_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "task/riddle_grades.h"

QAction* riddleGradeAction(QObject* owner, std::function<void(int grade)> chosen) {
    auto* entry = new QAction(QStringLiteral("Rätsel bis &Klasse …"), owner);
    entry->setObjectName(QStringLiteral("riddleGrade"));
    entry->setToolTip(
        QStringLiteral("Nur Rätsel, die eine Klasse dieser Stufe lösen kann; Rechenrätsel füllen auf."));
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("riddleGradeMenu"));
    QObject::connect(entry, &QObject::destroyed, menu, &QObject::deleteLater);
    auto* group = new QActionGroup(menu);
    for (int grade = 0; grade <= kHighestGrade; ++grade) {
        QAction* choice = menu->addAction(grade == 0 ? QStringLiteral("&alle Klassen")
                                                     : QStringLiteral("Klasse %1").arg(grade));
        choice->setObjectName(QStringLiteral("riddleGrade%1").arg(grade));
        choice->setCheckable(true);
        choice->setChecked(grade == 0);
        group->addAction(choice);
        QObject::connect(choice, &QAction::triggered, owner, [chosen, grade] { chosen(grade); });
    }
    entry->setMenu(menu);
    return entry;
}
