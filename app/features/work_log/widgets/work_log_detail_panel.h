#pragma once

#include <QWidget>

class QStackedWidget;

namespace quillory {

namespace state {
class Consumer;
}
class WorkLogDetail;

// The wide page's right side: the selected entry, also when the filter hides it, or a placeholder.
class WorkLogDetailPanel : public QWidget {
    Q_OBJECT
public:
    explicit WorkLogDetailPanel(QWidget* parent = nullptr);

    WorkLogDetail* detail() const { return detail_; }
    bool showsDetail() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    state::Consumer* consumer_;
    QStackedWidget* stack_;
    QWidget* placeholder_;
    WorkLogDetail* detail_;
};

}  // namespace quillory
