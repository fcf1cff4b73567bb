#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/chip.h"

#include <QTimer>

namespace quillory {

// A work-log chip in one colour of the current colour set, picked when it is drawn. Selected, it is
// filled with its colour at 22 %, outlined in it (1.4 px) and labelled in it, bold; otherwise it stands
// on the alternate surface at 50 % with a thin outline in the border colour and a secondary label. A
// removable chip asks for its removal on a long press or a secondary click.
class WorkLogChip : public ui::Chip {
    Q_OBJECT
public:
    using ColorPick = QColor AppColorsExtension::*;
    static constexpr int kLongPressMs = 500;

    WorkLogChip(const QString& text, ColorPick color, QWidget* parent = nullptr);

    void setRemovable(bool removable);
    // The outline of an unselected chip (0.6 px by default).
    void setRestingOutlineWidth(qreal width);
    ui::ChipColors currentColors() const override;

signals:
    void removalRequested();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ColorPick color_;
    qreal restingOutlineWidth_ = 0.6;
    bool removable_ = false;
    bool longPressed_ = false;
    QTimer longPress_;
};

// A category chip that can be selected.
WorkLogChip* makeWorkLogChip(const QString& text, WorkLogChip::ColorPick color, QWidget* parent);
// The chip with a plus that starts adding a category.
WorkLogChip* makeAddChip(const QString& text, QWidget* parent);

}  // namespace quillory
