// The buttons' keys (Alt+K, Alt+F, …) as a player without sight needs them: a check box's key
// toggles it in place, the focus staying where it is, and says its new state; the key of a command
// that cannot run now says why instead of nothing.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QWidget;

class CommandKeys : public QObject {
public:
    // `say` speaks a text; `whyNot` gives the reason a disabled button's command cannot run.
    CommandKeys(QWidget* window, std::function<void(const QString&)> say,
                std::function<QString(const QAbstractButton&)> whyNot);

    // The check box's key toggles it where it stands: "Eingabekontrolle an" or "aus".
    void toggleInPlace(QCheckBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refusedKey(const QEvent& event);

    QWidget* window_;
    QList<QPointer<QCheckBox>> boxes_;
    std::function<void(const QString&)> say_;
    std::function<QString(const QAbstractButton&)> whyNot_;
};
