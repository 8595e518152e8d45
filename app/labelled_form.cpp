#include "app/labelled_form.h"

#include <QFormLayout>
#include <QLabel>

namespace {

// The label's text as a name: without its mnemonic's "&" and its colon.
QString nameOf(const QLabel& label) {
    QString name = label.text();
    return name.remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

// The first widget of a row that takes the focus: the field a row's label stands for.
QWidget* firstField(QLayoutItem* item) {
    if (!item) return nullptr;
    if (QWidget* widget = item->widget()) return widget->focusPolicy() != Qt::NoFocus ? widget : nullptr;
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* field = firstField(layout->itemAt(i))) return field;
    return nullptr;
}

}  // namespace

void nameFieldsByTheirLabels(QFormLayout& form) {
    for (int row = 0; row < form.rowCount(); ++row) {
        QLayoutItem* labelItem = form.itemAt(row, QFormLayout::LabelRole);
        auto* label = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
        QWidget* field = firstField(form.itemAt(row, QFormLayout::FieldRole));
        if (!label || !field) continue;
        if (!label->buddy()) label->setBuddy(field);
        if (field->accessibleName().isEmpty()) field->setAccessibleName(nameOf(*label));
        // A screen reader reads the label in place of the field's own name ("Themen" for the check
        // box "Thema Rechnen"), and would spell out its colon: the label is read as the field's name.
        label->setAccessibleName(label->buddy() == field ? field->accessibleName() : nameOf(*label));
    }
}
