#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}

// "오늘 전담 수업": today's specialist lessons by period; a lesson opens the class log on this week.
class TodayClassesSection : public QWidget {
    Q_OBJECT
public:
    explicit TodayClassesSection(QWidget* parent = nullptr);

private:
    void refresh();

    state::Consumer* consumer_;
    QVBoxLayout* rows_;
};

// "담당 학급 / 과목": how many classes and subjects are taught, and their names as pills.
class SpecialistOverviewSection : public QWidget {
    Q_OBJECT
public:
    explicit SpecialistOverviewSection(QWidget* parent = nullptr);

private:
    void refresh();

    state::Consumer* consumer_;
    QVBoxLayout* content_;
};

}  // namespace quillory
