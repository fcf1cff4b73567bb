#pragma once

#include <QString>

class QWidget;

namespace quillory {

// Pieces both hours sidebars share.
namespace hours_sidebar_parts {

// "<title>" followed on its baseline by "(<semester>학기)".
QWidget* sectionLabel(const QString& title, int semester, QWidget* parent);
// A small icon beside a quiet text, both at the top.
QWidget* emptyState(char16_t icon, const QString& text, QWidget* parent);

}  // namespace hours_sidebar_parts

}  // namespace quillory
