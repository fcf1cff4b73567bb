#pragma once

#include "app/features/class_log/utils/grid_rows.h"

#include <QPushButton>

#include <optional>

namespace quillory {

namespace state {
class Consumer;
}  // namespace state

// Adds the next period to the shown week only. Hidden when the week already shows 8 periods, when every
// school day of the week is closed, or while the class or timetable is still loading.
class AdhocPeriodHeaderButton : public QPushButton {
    Q_OBJECT
public:
    explicit AdhocPeriodHeaderButton(AdhocGridKind kind, QWidget* parent = nullptr);

    // The icon form instead of "+ <N>교시".
    void setCompact(bool compact);
    std::optional<int> nextPeriod() const { return next_; }

private:
    void refresh();
    std::optional<int> baseRowCount(const QDateTime& monday);
    void addRow();

    AdhocGridKind kind_;
    state::Consumer* consumer_;
    std::optional<int> next_;
    bool compact_ = false;
};

}  // namespace quillory
