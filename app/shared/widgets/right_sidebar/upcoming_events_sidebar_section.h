#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}

// "다가오는 일정": the teacher's own events and schedules and the school events of the next 30 days,
// earliest first, seven at most. Usable in any side panel.
class UpcomingEventsSidebarSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownRows = 7;

    explicit UpcomingEventsSidebarSection(QWidget* parent = nullptr);

private:
    void refresh();

    state::Consumer* consumer_;
    QVBoxLayout* rows_;
};

}  // namespace quillory
