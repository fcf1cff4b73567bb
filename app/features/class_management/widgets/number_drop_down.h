#pragma once

#include "platform/ui/drop_down.h"

namespace quillory {

// A drop-down of whole numbers shown with a unit ("4교시" … "8교시", "1학년" … "6학년").
// `picked` fires only for the user's choice.
class NumberDropDown : public ui::DropDown {
    Q_OBJECT
public:
    NumberDropDown(int first, int last, const QString& unit, QWidget* parent = nullptr);

    int value() const { return currentData().toInt(); }
    void setValue(int value);

signals:
    void picked(int value);
};

// "4교시" to "8교시".
NumberDropDown* periodsDropDown(QWidget* parent = nullptr);

}  // namespace quillory
