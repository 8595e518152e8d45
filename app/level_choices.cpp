/*
 * Fills a combo box with level ranges, gathered first as LevelChoice records and then added as
 * entries in the same order. The named bands come first, then the range up to
 * logic::kLastRemovingLevel, then two guessing entries if reachable() allows them. Each range is
 * stored as a QPoint, x the lowest level and y the highest, so code that reads the selection must
 * unpack it the same way.
 */
#include "app/level_choices.h"

#include <QComboBox>
#include <QPoint>
#include <QString>
#include <vector>

#include "levels/level_draw.h"
#include "logic/level_bands.h"
#include "logic/techniques.h"

namespace {

struct LevelChoice {
    QString text;
    QString spoken;  // without the brackets a screen reader would name
    LevelRange range;
};

std::vector<LevelChoice> levelChoices() {
    const auto choice = [](const QString& name, int lowest, int highest) {
        // Levels 2 to 4 give "Stufen 2 bis 4", while 3 to 3 gives "Stufe 3".
        const QString levels = lowest == highest
                                   ? QStringLiteral("Stufe %1").arg(lowest)
                                   : QStringLiteral("Stufen %1 bis %2").arg(lowest).arg(highest);
        return LevelChoice{QStringLiteral("%1 (%2)").arg(name, levels),
                           QStringLiteral("%1, %2").arg(name, levels), LevelRange{lowest, highest}};
    };
    std::vector<LevelChoice> choices;
    for (const logic::LevelBand& band : logic::namedBands())
        choices.push_back(
            choice(QString::fromUtf8(band.name.data(), static_cast<qsizetype>(band.name.size())), band.lowest,
                   band.highest));
    choices.push_back(choice(QStringLiteral("sehr leicht bis extrem"), 1, logic::kLastRemovingLevel));
    // Guessing is offered only where some task needs it.
    if (reachable({logic::kGuessing, logic::kGuessing})) {
        choices.push_back(choice(QStringLiteral("nur mit Probieren"), logic::kGuessing, logic::kGuessing));
        choices.push_back(choice(QStringLiteral("alle, auch mit Probieren"), 1, logic::kGuessing));
    }
    return choices;
}

}  // namespace

void addLevelChoices(QComboBox& box) {
    for (const LevelChoice& choice : levelChoices()) {
        box.addItem(choice.text, QPoint(choice.range.lowest, choice.range.highest));
        box.setItemData(box.count() - 1, choice.spoken, Qt::AccessibleTextRole);
    }
    // Without data currentData() is an invalid QVariant, which tells this entry from a range; read
    // as a QPoint it would be (0, 0).
    box.addItem(QStringLiteral("eigene Stufen"));
}
