#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_log/utils/subject_hours_tally.h"

#include <QWidget>

namespace quillory {

// The colour of a subject's bar: over its target the error colour, then by the share reached: success
// from 0.8, info from 0.5, warning below.
QColor AppColorsExtension::*hoursRowColor(const SubjectHoursSummary& summary);
bool isOverTarget(const SubjectHoursSummary& summary);
// "<total> / <target>", or the total alone without a target.
QString hoursCountText(const SubjectHoursSummary& summary);

// One subject of an hours sidebar: its name, a bar of the share reached and the count. Painted, so it
// follows the theme; screen readers hear "<subject> <count>".
class HoursProgressRow : public QWidget {
    Q_OBJECT
public:
    explicit HoursProgressRow(SubjectHoursSummary summary, QWidget* parent = nullptr);

    const SubjectHoursSummary& summary() const { return summary_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SubjectHoursSummary summary_;
};

}  // namespace quillory
