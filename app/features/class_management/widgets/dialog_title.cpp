/*
 * Adds a set-up dialog's title to a line: a glyph of size 20 in the chosen colour, then the title
 * label.
 */
#include "app/features/class_management/widgets/dialog_title.h"

#include "app/features/class_management/widgets/setup_labels.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quillory {

QLabel* addDialogTitle(QHBoxLayout* line, char16_t icon, GlyphLabel::ColorPick color, const QString& title,
                       QWidget* parent) {
    line->addWidget(new GlyphLabel(icon, 20, color, parent));
    QLabel* label = setupLabel(title, ui::TextRole::Subtitle, ui::TextColor::Primary, parent);
    line->addWidget(label);
    return label;
}

}  // namespace quillory
