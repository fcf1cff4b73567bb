/*
 * Implements the shared bottom sheet for editing one timetable cell. The constructor adds the
 * buttons. Clear finishes with a clear action, cancel closes with an empty QVariant, and save
 * finishes with whatever the subclass's saveAnswer returns. addChipGroup lets subclasses add chip
 * rows. actionOf turns the finished result back into an action, giving nullopt for a cancel.
 */
#include "app/features/class_management/widgets/timetable_cell_sheet.h"

#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

TimetableCellSheet::TimetableCellSheet(const QString& title, bool offersClear, GlyphLabel::ColorPick tone,
                                       QWidget* parent)
    : ui::Dialog(title, parent), tone_(tone) {
    setPlacement(Placement::BottomSheet);
    contentLayout()->setSpacing(16);
    if (offersClear) {
        // Only a cell that holds something gets this button; otherwise clear_ stays nullptr.
        clear_ = addLeadingButton(QStringLiteral("이 칸 비우기"), ButtonStyle::Text);
        clear_->setIcon(ui::glyphIcon(ui::icons::deleteOutline, palette().color(QPalette::WindowText), 18));
        connect(clear_, &QPushButton::clicked, this,
                [this] { finish(QVariant::fromValue(TimetableCellAction::clearCell())); });
    }
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    save_ = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    connect(save_, &QPushButton::clicked, this, [this] { finish(QVariant::fromValue(saveAnswer())); });
}

std::optional<TimetableCellAction> TimetableCellSheet::actionOf(const QVariant& result) {
    // The empty QVariant from cancel, or a value of any other type, cannot convert and reads as no
    // action.
    if (!result.canConvert<TimetableCellAction>())
        return std::nullopt;
    return result.value<TimetableCellAction>();
}

QList<ChoiceChip*> TimetableCellSheet::addChipGroup(const QString& heading, const QStringList& texts,
                                                    const std::function<void(int)>& tapped) {
    auto* group = new QWidget(this);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (!heading.isEmpty())
        column->addWidget(setupLabel(heading, ui::TextRole::Label, ui::TextColor::Secondary, group));
    auto* chips = new QWidget(group);
    auto* flow = new ui::FlowLayout(chips, 8, 8);
    QList<ChoiceChip*> made;
    for (int i = 0; i < texts.size(); ++i) {
        auto* chip = new ChoiceChip(texts[i], tone_, chips);
        // Each chip captures its own index, so tapped receives the position in texts.
        connect(chip, &QAbstractButton::clicked, this, [tapped, i] { tapped(i); });
        flow->addWidget(chip);
        made.append(chip);
    }
    column->addWidget(chips);
    contentLayout()->addWidget(group);
    return made;
}

QString weekdayLetter(int weekday) {
    static const QString letters[] = {QString(),
                                      QStringLiteral("월"),
                                      QStringLiteral("화"),
                                      QStringLiteral("수"),
                                      QStringLiteral("목"),
                                      QStringLiteral("금")};
    // Index 0 is empty and 1 to 5 give the day letters. Any other value, including 6 and
    // negatives, gives an empty string instead of reading past the array.
    return weekday >= 0 && weekday <= 5 ? letters[weekday] : QString();
}

}  // namespace quillory
