#include "app/worksheet_command.h"

#include <QAction>
#include <QKeySequence>

#include "app/worksheet_dialog.h"

QAction* addWorksheetCommand(QWidget& window, QWidget& printButton, std::function<std::uint32_t()> drawSeed) {
    auto* action = new QAction(QStringLiteral("Arbeitsblätter…"), &window);
    action->setObjectName(QStringLiteral("worksheets"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [&window, drawSeed = std::move(drawSeed)] {
        // One dialog for the window's life, so a second set starts from the first one's fields.
        auto* dialog =
            window.findChild<WorksheetDialog*>(QStringLiteral("WorksheetDialog"), Qt::FindDirectChildrenOnly);
        if (!dialog) dialog = new WorksheetDialog(drawSeed, &window);
        dialog->exec();
    });
    window.addAction(action);
    printButton.addAction(action);
    printButton.setContextMenuPolicy(Qt::ActionsContextMenu);
    printButton.setToolTip(
        QStringLiteral("Druckt die Aufgabe auf dem Standarddrucker (Alt+D).\n"
                       "Arbeitsblätter für eine Klasse: Strg+Umschalt+P oder das Kontextmenü."));
    return action;
}
