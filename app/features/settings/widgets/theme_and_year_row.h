#pragma once

#include "app/core/theme/app_theme_mode.h"

#include <QWidget>

#include <optional>

class QGridLayout;
class QLabel;
class QStackedWidget;

namespace quillory {

namespace ui {
class SegmentedToggle;
}
class SchoolYearPicker;

// The theme picker (light, dark, system) and the school-year picker with their labels: side by side when
// there are at least 440 px, the theme above the year when narrower. While the year is unknown a small
// spinner stands in its place, or "불러오기 실패" once it cannot come; the caption under the row is then
// hidden.
class ThemeAndYearRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOneRowWidth = 440;

    explicit ThemeAndYearRow(QWidget* parent = nullptr);

    void setThemeMode(AppThemeMode mode);
    void setSchoolYear(std::optional<int> year);
    void setSchoolYearFailed();
    bool isOneRow() const { return oneRow_; }

    ui::SegmentedToggle* themePicker() const { return themePicker_; }
    SchoolYearPicker* yearPicker() const { return yearPicker_; }

signals:
    void themePicked(AppThemeMode mode);
    void yearPicked(int year);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool oneRow);

    QGridLayout* grid_;
    QLabel* themeLabel_;
    ui::SegmentedToggle* themePicker_;
    QLabel* yearLabel_;
    QStackedWidget* yearSlot_;
    SchoolYearPicker* yearPicker_;
    QLabel* caption_;
    bool oneRow_ = true;
};

}  // namespace quillory
