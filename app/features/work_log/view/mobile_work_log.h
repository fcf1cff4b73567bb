#pragma once

#include <QWidget>

class QStackedWidget;

namespace quillory {

namespace state {
class Consumer;
}
class ElidedLabel;
class WorkLogDetail;
class WorkLogListArea;

// The narrow work-log page in two steps: the list (filtered as set on the wide page), then the tapped
// entry with a way back. It starts at the list.
class MobileWorkLog : public QWidget {
    Q_OBJECT
public:
    explicit MobileWorkLog(QWidget* parent = nullptr);

    bool showsDetail() const;
    WorkLogListArea* listArea() const { return area_; }
    WorkLogDetail* detail() const { return detail_; }

private:
    void refresh();
    void selectLog(const QString& id);
    void goBack();

    state::Consumer* consumer_;
    bool showDetail_ = false;
    QStackedWidget* steps_;
    WorkLogListArea* area_;
    QWidget* detailStep_;
    ElidedLabel* detailTitle_;
    WorkLogDetail* detail_;
};

}  // namespace quillory
