/*
 * Stacks an optional caption above a field in a new vertical layout on the owner, sets the caption
 * as the field's buddy, and makes the field the owner's focus proxy.
 */
#include "platform/ui/labelled_field.h"

#include "platform/ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillory::ui {

void layOutLabelledField(QWidget* owner, QWidget* field, const QString& label, const QString& hint) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, owner);
        setTextRole(caption, TextRole::Body);
        setTextColor(caption, TextColor::Secondary);
        caption->setBuddy(field);
        layout->addWidget(caption);
    }
    field->setAccessibleName(label.isEmpty() ? hint : label);
    layout->addWidget(field);
    // Focus given to the owner goes to the field.
    owner->setFocusProxy(field);
}

}  // namespace quillory::ui
