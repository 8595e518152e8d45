#include "app/announcer.h"

#include <QAccessible>

// Qt 6.8 tells screen readers of announcements; before it, and for screen readers that ignore
// them (Orca 43), a notification that appears is spoken: the announcer is an invisible widget of
// zero size, exposed with the Notification role (`window_accessible.cpp`), that is hidden and
// shown again with each text as its name.
Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty() || !QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window(), text);
    QAccessible::updateAccessibility(&event);
#else
    hide();
    setAccessibleName(text);
    show();
#endif
}

Announcer* Announcer::of(const QWidget& widget) {
    return widget.window()->findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
}
