#pragma once

#include "app/features/class_log/services/auto_hours_adjuster.h"

#include <QWidget>

class QStackedLayout;

namespace quillory {

// The statistics of a preview: a table with a header above 380 px, stacked rows below.
class AutoAdjustStatsTable : public QWidget {
    Q_OBJECT
public:
    AutoAdjustStatsTable(const AutoAdjustPreview& preview, QWidget* parent = nullptr);
    bool isWide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QStackedLayout* layouts_;
    QWidget* wide_;
    QWidget* narrow_;
};

// A preview of the hours adjuster: its warnings, the hours per subject before and after, and the changed
// cells (the first `rowsLimit` of them).
class AutoHoursAdjustPreviewSection : public QWidget {
    Q_OBJECT
public:
    explicit AutoHoursAdjustPreviewSection(const AutoAdjustPreview& preview, int rowsLimit = 50,
                                           QWidget* parent = nullptr);

    // The changed cells with their title: the list, or the note that there is none.
    QWidget* changes() const { return changes_; }

private:
    QWidget* changes_;
};

// The text of a statistics row's change: "–" for none, "+2", "-3".
QString autoAdjustNetText(int net);

}  // namespace quillory
