#include "app/window_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "app/announcer.h"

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
