#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QVBoxLayout;
class QWidget;

namespace quillory {

// Pieces both hours sidebars share.
namespace hours_sidebar_parts {

// "<title>" followed on its baseline by "(<semester>학기)".
QWidget* sectionLabel(const QString& title, int semester, QWidget* parent);
// A small icon beside a quiet text, both at the top.
QWidget* emptyState(char16_t icon, const QString& text, QWidget* parent);
// Gives `header` its column, topped by the chart icon and the bold `title`; what stands below is the
// caller's.
QVBoxLayout* titledHeader(QWidget* header, const QString& title, int spacing);
// Lays out `sidebar`: `header`, the quick add of events and holidays opening on `initialDate`, and the
// scrolled column the hours go in, which it returns.
QVBoxLayout* layOutSidebar(QWidget* sidebar, QWidget* header, std::function<QDate()> initialDate);

}  // namespace hours_sidebar_parts

}  // namespace quillory
