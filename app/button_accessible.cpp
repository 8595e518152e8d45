#include "app/button_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>

namespace {

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button,
                            qobject_cast<QCheckBox*>(button) ? QAccessible::CheckBox : QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) text = button()->text().remove(QLatin1Char('&'));
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        if (!button()->isEnabled()) return QAccessibleWidget::actionNames();
        const QString action = button()->isCheckable() ? toggleAction() : pressAction();
        return QStringList{action} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!button()->isEnabled()) return;
        if (action == pressAction() || action == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        const QString key = button()->shortcut().toString(QKeySequence::NativeText);
        if (key.isEmpty() || action == setFocusAction()) return {};
        return {QString(), QString(), key};
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(object()); }
};

}  // namespace

QAccessibleInterface* newButtonAccessible(QAbstractButton* button) {
    return new ButtonAccessible(button);
}
