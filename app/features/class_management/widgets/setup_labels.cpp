/*
 * Creates a QLabel in plain-text format with a theme text role and colour. It can optionally
 * override font size and weight through an inline style sheet.
 */
#include "app/features/class_management/widgets/setup_labels.h"

#include <QLabel>

namespace quillory {

QLabel* setupLabel(const QString& text, ui::TextRole role, ui::TextColor color, QWidget* parent,
                   std::optional<LabelSize> size) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    ui::setTextRole(label, role);
    ui::setTextColor(label, color);
    if (size) {
        // Example: a LabelSize of {15, 600} gives "font-size: 15px; font-weight: 600;".
        label->setStyleSheet(
            QStringLiteral("font-size: %1px; font-weight: %2;").arg(size->pixelSize).arg(size->weight));
    }
    return label;
}

}  // namespace quillory
