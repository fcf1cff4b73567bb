#pragma once

#include "app/data/models/class_info.h"
#include "app/data/models/semester_settings.h"
#include "app/data/models/student.h"
#include "app/data/models/timetable_entry.h"
#include "platform/state/async_value.h"

#include <QList>
#include <QWidget>

#include <optional>

namespace quillory {

namespace state {
class Consumer;
}

// The homeroom set-up steps done, of four: the class information stored, a pupil on the roster, a cell
// in either semester's timetable, the semester dates stored. Loading and failed values count as not done.
int classSetupStepsDone(const state::AsyncValue<std::optional<ClassInfo>>& classInfo,
                        const state::AsyncValue<QList<Student>>& students,
                        const state::AsyncValue<QList<TimetableEntry>>& timetables,
                        const state::AsyncValue<std::optional<SemesterSettings>>& semesterSettings);

// The strip at the top of the homeroom set-up page: "학급구성" with a bar filled to the steps done and
// "k/4", in mint with "학급구성 완료" once all four are done. It has no controls.
class ClassSetupChecklist : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSteps = 4;

    explicit ClassSetupChecklist(QWidget* parent = nullptr);

    int stepsDone() const { return done_; }
    QString label() const;
    QString progressText() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    bool complete() const { return done_ == kSteps; }

    state::Consumer* consumer_;
    int done_ = 0;
};

}  // namespace quillory
