/*
 * Gives the school event editor its small parts: caption labels, accent scope chips, and a
 * per-period check row whose text colour follows its tick.
 */
#include "app/features/class_management/widgets/event_editor_pieces.h"

#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/setup_labels.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace quillory {

namespace {}  // namespace

QLabel* fieldLabel(const QString& text, QWidget* parent) {
    return setupLabel(text, ui::TextRole::Caption, ui::TextColor::Secondary, parent);
}

ChoiceChip* scopeChip(const QString& label, QWidget* parent) {
    return new ChoiceChip(label, &AppColorsExtension::accent, parent);
}

PeriodCheckRow::PeriodCheckRow(int period, bool ticked, QWidget* parent) : QWidget(parent), period_(period) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The box carries the text so that its label is its accessible name and a click on it ticks it.
    box_ = new QCheckBox(QStringLiteral("%1교시").arg(period), this);
    ui::setTextRole(box_, ui::TextRole::BodySmall);
    row->addWidget(box_);
    row->addStretch(1);
    // Called before the connection below, and setChecked does not emit clicked anyway, so the
    // initial tick sends no changed.
    setTicked(ticked);
    // Only user clicks arrive here; the colour is set again because a click changes the check
    // state without going through setTicked.
    connect(box_, &QCheckBox::clicked, this, [this](bool on) {
        ui::setTextColor(box_, on ? ui::TextColor::Primary : ui::TextColor::Secondary);
        emit changed(period_, on);
    });
}

void PeriodCheckRow::setTicked(bool ticked) {
    box_->setChecked(ticked);
    ui::setTextColor(box_, ticked ? ui::TextColor::Primary : ui::TextColor::Secondary);
}

}  // namespace quillory
