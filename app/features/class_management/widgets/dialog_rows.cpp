/*
 * Builds the caption-and-control rows of dialogs, and snapshots text fields so a dialog closes on
 * a tap beside it only while none of them has changed.
 */
#include "app/features/class_management/widgets/dialog_rows.h"

#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/dialog.h"
#include "platform/ui/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

namespace quillory {

QWidget* dialogRow(const QString& caption, QWidget* control, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QLabel* label = setupLabel(caption, ui::TextRole::BodySmall, ui::TextColor::Secondary, line);
    // A fixed width lines up the controls of stacked rows, whatever each caption's length.
    label->setFixedWidth(48);
    row->addWidget(label);
    row->addWidget(control, 1);
    return line;
}

void keepTypedText(ui::Dialog* dialog, const QList<ui::TextField*>& fields) {
    QStringList initial;
    for (const ui::TextField* field : fields)
        initial.append(field->shownText());
    // The snapshot is captured by value and field i is compared with initial[i], so typing the
    // original text back makes the dialog dismissible again.
    const auto update = [dialog, fields, initial] {
        bool typed = false;
        for (qsizetype i = 0; i < fields.size(); ++i)
            typed = typed || fields[i]->shownText() != initial[i];
        dialog->setBarrierDismissible(!typed);
    };
    for (ui::TextField* field : fields)
        QObject::connect(field, &ui::TextField::shownTextChanged, dialog, update);
    update();
}

}  // namespace quillory
