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
class ProviderContainer;
}  // namespace state

// The dashboard's day dialog: the day's holiday, school events, local events and own schedules, with
// edit and delete buttons on own schedules and a round add button. It stays open while those actions run
// and follows its providers, so it shows their outcome in place. The day must lie in the focused month.
class DayEventsDialog : public ui::Dialog {
    Q_OBJECT
public:
    static QCoro::Task<> show(QWidget* context, QDate date);

    explicit DayEventsDialog(QDate date, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool showsEmptyState() const;
    // The titles of the rows shown, top to bottom.
    QStringList rowTitles() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void addSchedule();

    QDate date_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QWidget* empty_;
    QScrollArea* scroll_;
    QWidget* list_ = nullptr;
    QWidget* addButton_;
};

}  // namespace quillory
