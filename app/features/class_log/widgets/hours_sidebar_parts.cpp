/*
 * Building blocks shared by the hours sidebars: a section label with the semester, an empty-state
 * row, a titled header, and the overall sidebar layout. layOutSidebar stacks the given header, a
 * quick event add row and a scrolling page, then returns the page's column. Callers fill and clear
 * that column and reach its content widget through the column's parent widget. The header comes
 * from titledHeader, whose layout is returned so callers can add controls below the title row.
 */
#include "app/features/class_log/widgets/hours_sidebar_parts.h"

#include "app/features/class_log/widgets/hours_icons.h"
#include "app/features/class_management/widgets/quick_event_add_row.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillory::hours_sidebar_parts {

QWidget* sectionLabel(const QString& title, int semester, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* heading = new QLabel(title, row);
    ui::setTextRole(heading, ui::TextRole::LabelStrong);
    ui::setTextColor(heading, ui::TextColor::Secondary);
    // The suffix shows the semester number passed in.
    auto* suffix = new QLabel(QStringLiteral("(%1학기)").arg(semester), row);
    ui::setTextRole(suffix, ui::TextRole::BodySmall);
    ui::setTextColor(suffix, ui::TextColor::Tertiary);
    // Baseline alignment lines up the two labels despite their text roles' different sizes.
    layout->addWidget(heading, 0, Qt::AlignBaseline);
    layout->addWidget(suffix, 0, Qt::AlignBaseline);
    layout->addStretch(1);
    return row;
}

QWidget* emptyState(char16_t icon, const QString& text, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(8);
    // The icon is aligned to the top so it stays by the first line when the text wraps.
    layout->addWidget(new GlyphLabel(icon, 14, glyph_colors::secondary, row), 0, Qt::AlignTop);
    auto* label = new QLabel(text, row);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    ui::setTextRole(label, ui::TextRole::Body);
    ui::setTextColor(label, ui::TextColor::Secondary);
    // Stretch 1 gives the label the remaining width to wrap in.
    layout->addWidget(label, 1, Qt::AlignTop);
    return row;
}

// The returned layout holds the title row first; `spacing` separates it from whatever callers add
// next.
QVBoxLayout* titledHeader(QWidget* header, const QString& title, int spacing) {
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(16, 12, 16, 8);
    layout->setSpacing(spacing);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(new GlyphLabel(hours_icons::barChart, 18, glyph_colors::accent, header));
    auto* heading = new QLabel(title, header);
    ui::setTextRole(heading, ui::TextRole::Subtitle);
    // Bold is set on top of the font the text role gave the heading.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    titleRow->addWidget(heading, 1);
    layout->addLayout(titleRow);
    return layout;
}

// The header and quick add row keep their size; only the scroll page, added with stretch 1, takes
// the remaining height.
QVBoxLayout* layOutSidebar(QWidget* sidebar, QWidget* header, std::function<QDate()> initialDate) {
    auto* layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(new QuickEventAddRow(std::move(initialDate), sidebar));

    // Callers get the column, not this widget, which the scroll page holds.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(0);
    layout->addWidget(ui::scrollPage(content, sidebar), 1);
    return column;
}

}  // namespace quillory::hours_sidebar_parts
