#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "app/features/calendar/providers/calendar_providers.h"

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quillory {

// The calendar's two tab chips, "학사일정" and "급식"; the active one in its tab's colour.
class CalendarTabSelector : public QWidget {
    Q_OBJECT
public:
    struct TabEntry {
        CalendarTab tab;
        QString label;
        char16_t icon;
        QColor AppColorsExtension::*color;
    };
    static const QList<TabEntry> tabs;
    // The page's accent colour: the colour of the active tab.
    static QColor accentOf(CalendarTab tab, const AppColorsExtension& colors);

    CalendarTabSelector(CalendarTab current, std::function<void(CalendarTab)> onChanged,
                        QWidget* parent = nullptr);
    void setCurrent(CalendarTab tab);
    CalendarTab current() const { return current_; }
    QAbstractButton* chip(CalendarTab tab) const;

private:
    CalendarTab current_;
    std::function<void(CalendarTab)> onChanged_;
    QList<QAbstractButton*> chips_;
};

}  // namespace quillory
