#include "app/announcer.h"

#include <QAccessible>

// Qt 6.8 tells screen readers of announcements; before it, and for screen readers that ignore
// them (Orca 43), a notification that appears is spoken: the announcer is an invisible widget of
// zero size, exposed with the Notification role (`window_accessible.cpp`), that is hidden and
// shown again with each text as its name.
//
// A screen reader cuts short what it is saying for the next focus or notification. A focus that
// the same action moves (the board's cell, one turn after the board itself, on the way back from
// the entry popup) would cut short an announcement made at once; so each text waits one turn of the
// event loop, after the focus events already on their way.
Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) return;
    emit announced(text);
    if (!QAccessible::isActive()) return;
    QMetaObject::invokeMethod(
        this, [this, text] { present(text); }, Qt::QueuedConnection);
}

void Announcer::present(const QString& text) {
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
