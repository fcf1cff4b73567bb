/*
 * Lays out the theme toggle and the school-year field, with a caption beneath them. A grid
 * arranges them either as one row of four columns or as two rows of label and control, switching
 * when the width crosses `kOneRowWidth`. The year field is a stack showing a spinner until a year
 * arrives, the picker once a year is known, or a failure label. Theme and year picks are only
 * forwarded as signals; the row shows whatever it is given through its setters.
 */
#include "app/features/settings/widgets/theme_and_year_row.h"

#include "app/features/settings/widgets/school_year_picker.h"
#include "platform/ui/icons.h"
#include "platform/ui/segmented_toggle.h"
#include "platform/ui/spinner.h"
#include "platform/ui/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Must match the order in which the constructor adds the pages to the year stack.
enum YearPage { yearSpinnerPage, yearPickerPage, yearFailedPage };

QLabel* fieldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    ui::setTextRole(label, ui::TextRole::Label);
    ui::setTextColor(label, ui::TextColor::Secondary);
    return label;
}

}  // namespace

ThemeAndYearRow::ThemeAndYearRow(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(10);
    column->addLayout(grid_);

    themeLabel_ = fieldLabel(QStringLiteral("테마"), this);
    // Each segment carries an AppThemeMode cast to int, and the click handler casts it back.
    themePicker_ = new ui::SegmentedToggle(
        {{QStringLiteral("라이트"), static_cast<int>(AppThemeMode::light), ui::icons::lightMode},
         {QStringLiteral("다크"), static_cast<int>(AppThemeMode::dark), ui::icons::darkMode},
         {QStringLiteral("시스템"), static_cast<int>(AppThemeMode::system), ui::icons::brightnessAuto}},
        this);
    themePicker_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    themePicker_->setAccessibleName(QStringLiteral("테마"));
    connect(themePicker_, &ui::SegmentedToggle::segmentClicked, this,
            [this](int value) { emit themePicked(static_cast<AppThemeMode>(value)); });

    yearLabel_ = fieldLabel(QStringLiteral("학년도"), this);
    yearSlot_ = new QStackedWidget(this);
    auto* spinnerBox = new QWidget(yearSlot_);
    auto* spinnerLayout = new QHBoxLayout(spinnerBox);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    spinnerLayout->addWidget(new ui::Spinner(18, spinnerBox), 0, Qt::AlignLeft | Qt::AlignVCenter);
    yearSlot_->addWidget(spinnerBox);
    yearPicker_ = new SchoolYearPicker(yearSlot_);
    yearSlot_->addWidget(yearPicker_);
    auto* failed = new QLabel(QStringLiteral("불러오기 실패"), yearSlot_);
    ui::setTextRole(failed, ui::TextRole::BodySmall);
    ui::setTextColor(failed, ui::TextColor::Tertiary);
    yearSlot_->addWidget(failed);
    yearSlot_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only the user's picks are forwarded, since the picker emits nothing for `setValue`.
    connect(yearPicker_, &SchoolYearPicker::yearPicked, this, &ThemeAndYearRow::yearPicked);
    themeLabel_->setBuddy(themePicker_);
    yearLabel_->setBuddy(yearPicker_);

    caption_ = new QLabel(this);
    ui::setTextRole(caption_, ui::TextRole::BodySmall);
    ui::setTextColor(caption_, ui::TextColor::Secondary);
    column->addWidget(caption_);

    // Starts in the one-row arrangement; the first resize below the threshold switches it to two
    // rows.
    arrange(true);
    // Starts on the spinner with the caption hidden.
    setSchoolYear(std::nullopt);
}

void ThemeAndYearRow::setThemeMode(AppThemeMode mode) {
    themePicker_->setSelectedValue(static_cast<int>(mode));
}

void ThemeAndYearRow::setSchoolYear(std::optional<int> year) {
    // No year means it is still loading, so the spinner shows.
    yearSlot_->setCurrentIndex(year ? yearPickerPage : yearSpinnerPage);
    caption_->setVisible(year.has_value());
    if (!year)
        return;
    // A year outside the picker's range, such as 2025, leaves the picker blank while the caption
    // still names that year.
    yearPicker_->setValue(*year);
    caption_->setText(QStringLiteral("현재 %1학년도 데이터를 표시 중이에요").arg(*year));
}

// A failure replaces the year field with the note and hides the caption.
void ThemeAndYearRow::setSchoolYearFailed() {
    yearSlot_->setCurrentIndex(yearFailedPage);
    caption_->hide();
}

void ThemeAndYearRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Re-arranges only when the width crosses the threshold relative to the current arrangement,
    // not on every resize.
    const bool oneRow = event->size().width() >= kOneRowWidth;
    if (oneRow != oneRow_)
        arrange(oneRow);
}

void ThemeAndYearRow::arrange(bool oneRow) {
    oneRow_ = oneRow;
    for (QWidget* widget : {static_cast<QWidget*>(themeLabel_), static_cast<QWidget*>(themePicker_),
                            static_cast<QWidget*>(yearLabel_), static_cast<QWidget*>(yearSlot_)})
        grid_->removeWidget(widget);
    // Clears all four stretches; otherwise the one-row stretch on column 3 would remain after
    // switching to two rows.
    for (int column = 0; column < 4; ++column)
        grid_->setColumnStretch(column, 0);
    if (oneRow) {
        grid_->addWidget(themeLabel_, 0, 0);
        grid_->addWidget(themePicker_, 0, 1);
        grid_->addWidget(yearLabel_, 0, 2);
        grid_->addWidget(yearSlot_, 0, 3);
        // In one row, the theme and year controls split the extra width 3 to 2, and the labels
        // keep their natural size.
        grid_->setColumnStretch(1, 3);
        grid_->setColumnStretch(3, 2);
    } else {
        grid_->addWidget(themeLabel_, 0, 0);
        grid_->addWidget(themePicker_, 0, 1);
        grid_->addWidget(yearLabel_, 1, 0);
        grid_->addWidget(yearSlot_, 1, 1);
        // In two rows, the control column takes all the extra width.
        grid_->setColumnStretch(1, 1);
    }
}

}  // namespace quillory
