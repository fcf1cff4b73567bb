#pragma once

#include "app/services/update_service.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
}

// A thin bar under the title bar telling of a newer release; a click opens the update dialog.
// It shows nothing while the check runs, fails or finds nothing, and stays for the rest of the run.
class UpdateBanner final : public QWidget {
    Q_OBJECT
public:
    explicit UpdateBanner(QWidget* parent = nullptr);

    void openDialog();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();

    state::Consumer* consumer_;
    std::optional<UpdateInfo> info_;
    QLabel* icon_;
    QLabel* text_;
    QPushButton* button_;
};

}  // namespace quillory
