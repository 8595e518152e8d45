#include "app/quiet_focus.h"

#include <QAccessible>

namespace {

const QObject* quietWidget = nullptr;
QAccessible::UpdateHandler passOn = nullptr;

// Passes each event on as Qt would without this handler: through the handler installed before, or
// (none installed) through the platform's bridge, reached by updating once more without any.
void holdBackQuietFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && event->object() == quietWidget && event->child() < 0) return;
    if (passOn) return passOn(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(holdBackQuietFocus);
}

}  // namespace

QuietFocus::QuietFocus(const QObject* widget) {
    if (!QAccessible::isActive() || quietWidget) return;
    quietWidget = widget;
    passOn = QAccessible::installUpdateHandler(holdBackQuietFocus);
    installed_ = true;
}

QuietFocus::~QuietFocus() {
    if (!installed_) return;
    QAccessible::installUpdateHandler(passOn);
    passOn = nullptr;
    quietWidget = nullptr;
}
