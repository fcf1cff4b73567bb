#pragma once

#include <QComboBox>

namespace quillory::ui {

// A closed field that opens a list of choices, drawn in the theme. The list shows at most
// `kMaxVisibleItems` rows at a time (it scrolls beyond) and always lies inside the field's window. The
// wheel scrolls the page: a closed drop-down never changes under a passing pointer, which would start a save.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kMaxVisibleItems = 8;

    explicit DropDown(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// `popup` (in global coordinates) moved and, if it must be, shortened to lie inside `window`: kept below
// its field when it fits there, else moved up.
QRect popupInsideWindow(const QRect& popup, const QRect& window);

}  // namespace quillory::ui
