#pragma once

#include <QCoroTask>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quillory {

namespace ui {
class TextField;
}

// The NEIS Open API key of this computer: a masked field to paste a key into and "저장". A key that is
// not 32 lowercase hexadecimal digits is refused under the field and nothing is stored. The key in use
// is only ever shown masked, by its last four digits.
class NeisKeyPanel : public QWidget {
    Q_OBJECT
public:
    explicit NeisKeyPanel(QWidget* parent = nullptr);

    ui::TextField* field() const { return field_; }

private:
    QCoro::Task<> save();
    void showKeyInUse();
    void showRefusal(const QString& text);

    ui::TextField* field_;
    QPushButton* saveButton_;
    QLabel* status_;
    QLabel* refusal_;
};

}  // namespace quillory
