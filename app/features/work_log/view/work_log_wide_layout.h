#pragma once

#include <QWidget>

class QPushButton;

namespace quillory {

namespace state {
class Consumer;
}
class WorkLogDetailPanel;
class WorkLogListPanel;
class WorkLogPill;

// The wide work-log page: the header with the open count and "새 업무일지", the list panel beside the
// detail panel.
class WorkLogWideLayout : public QWidget {
    Q_OBJECT
public:
    explicit WorkLogWideLayout(QWidget* parent = nullptr);

    WorkLogListPanel* listPanel() const { return list_; }
    WorkLogDetailPanel* detailPanel() const { return detail_; }
    QString openCountText() const;

private:
    void refresh();

    state::Consumer* consumer_;
    WorkLogPill* openCount_;
    QPushButton* add_;
    WorkLogListPanel* list_;
    WorkLogDetailPanel* detail_;
};

}  // namespace quillory
