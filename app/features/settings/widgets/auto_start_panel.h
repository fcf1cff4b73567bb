#pragma once

#include <QWidget>

class QLabel;

namespace quillory {

namespace state {
template <typename T>
class AsyncValue;
}
namespace ui {
class Spinner;
class SwitchButton;
}  // namespace ui

// Start at log-in: the label, a one-line caption and a switch showing the state read last; a small
// spinner while it is read, and a short note instead of the switch when it could not be read.
class AutoStartPanel : public QWidget {
    Q_OBJECT
public:
    explicit AutoStartPanel(QWidget* parent = nullptr);

    void setState(const state::AsyncValue<bool>& enabled);
    ui::SwitchButton* switchButton() const { return switch_; }

signals:
    void toggled(bool on);

private:
    ui::Spinner* spinner_;
    ui::SwitchButton* switch_;
    QLabel* failed_;
};

}  // namespace quillory
