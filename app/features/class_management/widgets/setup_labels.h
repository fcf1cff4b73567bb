#pragma once

#include "platform/ui/theme.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace quillory {

struct LabelSize {
    int pixelSize;
    int weight;
};

// A label of the set-up pages in a text style and colour of the theme, optionally at another size and
// weight. It shows its text as typed, never as markup (names typed by teachers reach these labels).
QLabel* setupLabel(const QString& text, ui::TextRole role, ui::TextColor color, QWidget* parent,
                   std::optional<LabelSize> size = std::nullopt);

}  // namespace quillory
