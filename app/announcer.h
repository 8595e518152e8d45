// The window's one voice for results that no focus change carries: a screen reader speaks each
// text passed to `announce` once, after the focus changes of the same action. Nothing of it is drawn.
#pragma once

#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void announce(const QString& text);

    // The announcer of the window that holds `widget`, or nothing in a window without one.
    static Announcer* of(const QWidget& widget);

signals:
    // Each text as given to `announce`, whether or not a screen reader listens.
    void announced(const QString& text);

private:
    void present(const QString& text);
};
