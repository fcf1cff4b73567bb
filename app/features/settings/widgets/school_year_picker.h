#pragma once

#include "platform/ui/drop_down.h"

#include <optional>

namespace quillory {

// A compact drop-down of the school years 2026 to 2050. A value outside that range selects nothing (the
// field shows no year) while the list still offers every year; `yearPicked` fires only for the user's pick.
class SchoolYearPicker : public ui::DropDown {
    Q_OBJECT
public:
    static constexpr int kFirstYear = 2026;
    static constexpr int kLastYear = 2050;

    explicit SchoolYearPicker(QWidget* parent = nullptr);

    void setValue(int year);
    // The year shown as selected; none when the value matches no item.
    std::optional<int> value() const;

signals:
    void yearPicked(int year);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillory
