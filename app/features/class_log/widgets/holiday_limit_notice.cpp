/*
 * Makes a warning label, hidden at first, and shows or hides it per week depending on whether the
 * built-in holiday table covers that week's Monday and Friday.
 */
#include "app/features/class_log/widgets/holiday_limit_notice.h"

#include "app/core/constants/korean_holidays.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/holiday_lookup.h"
#include "platform/ui/theme.h"

#include <QLabel>

#include <optional>

namespace quillory {

QLabel* makeHolidayLimitNotice(QWidget* parent) {
    auto* notice = new QLabel(parent);
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    ui::setTextRole(notice, ui::TextRole::BodySmall);
    // Colours come from the parent's theme when the label is made.
    const AppColorsExtension& colors = AppColorsContext::colors(parent);
    notice->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 6px 12px;")
                              .arg(colors.warningBg.name(), colors.warningFg.name()));
    notice->hide();
    return notice;
}

// Monday is checked first, then Friday. Example: a week from late December to early January of the
// next year, with only the first year covered, gets the notice for the Friday's year. A covered
// week hides the label and clears its text.
void showHolidayLimitNotice(QLabel* notice, const QDate& monday) {
    const QDate friday = monday.addDays(4);
    std::optional<QString> text;
    if (!holidayTableCovers(monday))
        text = holidayTableNotice(monday.year());
    else if (!holidayTableCovers(friday))
        text = holidayTableNotice(friday.year());
    notice->setVisible(text.has_value());
    notice->setText(text.value_or(QString()));
}

}  // namespace quillory
