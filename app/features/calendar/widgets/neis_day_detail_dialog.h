#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}
namespace ui {
class Spinner;
}

// The only mode of the meal dialog.
enum class NeisDayMode { meal };

// The NEIS meals of the selected day as meal cards; or why there are none: no school chosen (the service
// is not asked), a failed request, or no meal that day. Follows its providers while open.
class NeisDayDetailDialog : public ui::Dialog {
    Q_OBJECT
public:
    // The caller sets the selected day to `date` first.
    static QCoro::Task<> show(QWidget* context, QDate date, NeisDayMode mode = NeisDayMode::meal);

    explicit NeisDayDetailDialog(QDate date, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The centred reason shown instead of cards, or empty while cards or the spinner show.
    QString message() const;
    int mealCardCount() const;

private:
    void refresh();
    void showMessage(const QString& text);

    state::Consumer* consumer_;
    QLabel* message_;
    ui::Spinner* spinner_;
    QScrollArea* scroll_;
    QWidget* cards_;
    QVBoxLayout* cardList_;
};

}  // namespace quillory
