#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/chip.h"

#include <QTimer>

namespace quillory {

// A work-log chip in one colour of the current colour set, picked again when the theme changes. A
// removable chip asks for its removal on a long press or a secondary click.
class WorkLogChip : public ui::Chip {
    Q_OBJECT
public:
    using ColorPick = QColor AppColorsExtension::*;
    static constexpr int kLongPressMs = 500;

    WorkLogChip(const QString& text, ColorPick color, QWidget* parent = nullptr);

    void setRemovable(bool removable);

signals:
    void removalRequested();

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void retint();

    ColorPick color_;
    bool removable_ = false;
    bool longPressed_ = false;
    QTimer longPress_;
};

// A category chip that can be selected.
WorkLogChip* makeWorkLogChip(const QString& text, WorkLogChip::ColorPick color, QWidget* parent);
// The chip with a plus that starts adding a category.
WorkLogChip* makeAddChip(const QString& text, QWidget* parent);

}  // namespace quillory
