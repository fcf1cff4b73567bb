#pragma once

#include "app/features/class_management/widgets/timetable_cell_action.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/dialog.h"

#include <QList>
#include <QStringList>

#include <functional>

class QPushButton;

namespace quillory {

class ChoiceChip;

// The bottom sheet of one timetable cell: its title, groups of choice chips, and the buttons
// "이 칸 비우기" (only when the cell holds something), "취소" and "저장". It finishes with a
// TimetableCellAction, or unanswered.
class TimetableCellSheet : public ui::Dialog {
    Q_OBJECT
public:
    TimetableCellSheet(const QString& title, bool offersClear, GlyphLabel::ColorPick tone,
                       QWidget* parent = nullptr);

    QPushButton* saveButton() const { return save_; }
    // None when the cell holds nothing.
    QPushButton* clearButton() const { return clear_; }

    // The sheet's answer as the cell's owner reads it from the result.
    static std::optional<TimetableCellAction> actionOf(const QVariant& result);

protected:
    // A group of chips under an optional heading; a tap on a chip calls `tapped` with its index.
    QList<ChoiceChip*> addChipGroup(const QString& heading, const QStringList& texts,
                                    const std::function<void(int)>& tapped);
    // The answer "저장" gives; called only while it is enabled.
    virtual TimetableCellAction saveAnswer() const = 0;

private:
    GlyphLabel::ColorPick tone_;
    QPushButton* clear_ = nullptr;
    QPushButton* save_ = nullptr;
};

// The day letters by weekday: "" then "월" to "금".
QString weekdayLetter(int weekday);

}  // namespace quillory
