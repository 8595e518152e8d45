#include "app/window_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>

#include "app/announcer.h"
#include "app/button_accessible.h"
#include "app/riddle_list_accessible.h"

namespace {

// A widget under a role of its own; a label reads its caption as its name.
class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = qobject_cast<const QLabel*>(widget());
        if (t == QAccessible::Name && label && widget()->accessibleName().isEmpty()) return label->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* windowAccessibleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QString name = widget->objectName();
    if (name == QLatin1String("fquadrelo") && widget->isWindow())
        return new RoleAccessible(widget, QAccessible::Window);
    if (name == QLatin1String("p1p4") && qobject_cast<QLabel*>(widget))
        return new RoleAccessible(widget, QAccessible::StatusBar);
    if (qobject_cast<Announcer*>(widget)) return new RoleAccessible(widget, QAccessible::Notification);
    if (auto* list = qobject_cast<QPlainTextEdit*>(widget); list && name == QLatin1String("Memo1"))
        return newRiddleListAccessible(list);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && button->window()->objectName() == QLatin1String("fquadrelo"))
        return newButtonAccessible(button);
    return nullptr;
}

}  // namespace

void installWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessibleFactory);
        return true;
    }();
    (void)installed;
}
