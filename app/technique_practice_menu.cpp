#include "app/technique_practice_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QAction* techniquePracticeAction(QActionGroup* choices, std::function<void(LevelRange)> chosen) {
    auto* entry = new QAction(QStringLiteral("&Technik üben"), choices->parent());
    entry->setObjectName(QStringLiteral("practiseTechnique"));
    entry->setToolTip(QStringLiteral("Nur Aufgaben, deren schwerster Schritt diese Technik ist."));
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("practiseTechniqueMenu"));
    QObject::connect(entry, &QObject::destroyed, menu, &QObject::deleteLater);
    std::string_view band;
    for (const PracticedTechnique& technique : practicedTechniques()) {
        if (technique.band != band) {
            band = technique.band;
            menu->addSection(qtText(band));
        }
        // No mnemonic: the names are many and an "&" would be one.
        QAction* choice =
            menu->addAction(qtText(technique.name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        choice->setObjectName(QStringLiteral("practiseLevel%1").arg(technique.level));
        choice->setToolTip(QStringLiteral("Stufe %1, %2").arg(technique.level).arg(qtText(band)));
        choice->setCheckable(true);
        choices->addAction(choice);
        const LevelRange range = practiceRange(technique.level);
        QObject::connect(choice, &QAction::triggered, entry, [chosen, range] { chosen(range); });
    }
    entry->setMenu(menu);
    return entry;
}
