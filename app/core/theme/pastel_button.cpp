/*
 * Builds a push-button sheet: the fill with dark ink, 8% lighter on hover, and the theme's
 * alternate fill with tertiary text when disabled.
 */
#include "app/core/theme/pastel_button.h"

namespace quillory {

QString pastelButtonSheet(const QColor& fill, const AppColorsExtension& colors) {
    return QStringLiteral(
               "QPushButton { background: %1; color: %2; border: none; }"
               "QPushButton:hover { background: %3; }"
               "QPushButton:disabled { background: %4; color: %5; }")
        .arg(fill.name(), kDarkInk.name(), fill.lighter(108).name(), colors.surfaceAlt.name(),
             colors.textTertiary.name());
}

}  // namespace quillory
