/*
 * Two pieces of the class-information card: a caption stacked above a control, and a pill that
 * names the stored class.
 */
#include "app/features/class_management/widgets/class_info_pieces.h"

#include "app/features/class_management/widgets/setup_labels.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

namespace {}  // namespace

LabeledField::LabeledField(const QString& caption, QWidget* control, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel* label =
        setupLabel(caption, ui::TextRole::Caption, ui::TextColor::Secondary, this, LabelSize{10, 700});
    label->setBuddy(control);
    // The control takes the caption as its accessible name and is reparented into the field, which
    // then owns it.
    control->setAccessibleName(caption);
    control->setParent(this);
    column->addWidget(label);
    column->addWidget(control);
}

SavedBadge::SavedBadge(QWidget* parent)
    : TonePill(QStringLiteral("미설정"), &AppColorsExtension::pastelPeach, Style::badge, parent) {}

void SavedBadge::showClass(const std::optional<QString>& label) {
    setText(label.value_or(QStringLiteral("미설정")));
    // Without a label, the pill goes back to "미설정" in peach, the same look it has when
    // constructed.
    setTone(label ? &AppColorsExtension::pastelMint : &AppColorsExtension::pastelPeach);
}

}  // namespace quillory
