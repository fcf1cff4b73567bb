#pragma once

#include "app/data/models/date_range.h"
#include "app/features/class_management/utils/semester_dates.h"
#include "platform/ui/collapsible_card.h"

#include <QCoroTask>
#include <QList>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class BusyIndicator;
}
class SemesterRow;
class TonePill;

// "학기 설정": the active school year's semester dates and extra vacations, edited in a working copy and
// written together by "저장". The copy is filled once per school year from the stored settings, or from
// the default dates when there are none; nothing can be saved before that, so defaults never overwrite
// stored dates.
class SemesterSettingsSection : public ui::CollapsibleCard {
    Q_OBJECT
public:
    explicit SemesterSettingsSection(QWidget* parent = nullptr);

    const SemesterDates& dates() const { return dates_; }
    const QList<DateRange>& extraVacations() const { return vacations_; }
    QPushButton* saveButton() const { return save_; }

private:
    void refresh();
    void showWorkingCopy();
    void showVacations();
    QCoro::Task<> pickDate(QDate SemesterDates::*day);
    QCoro::Task<> editVacation(std::optional<qsizetype> index);
    QCoro::Task<> save();
    void updateSaveButton();

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QLabel* notice_;
    QLabel* loadError_;
    QWidget* form_;
    SemesterRow* semester1_;
    SemesterRow* semester2_;
    TonePill* summer_;
    TonePill* winter_;
    QVBoxLayout* vacationList_;
    QPushButton* save_;
    ui::BusyIndicator* saving_;

    std::optional<int> lastYear_;
    SemesterDates dates_;
    QList<DateRange> vacations_;
    bool initialised_ = false;
    bool loadFailed_ = false;
    bool busy_ = false;
};

}  // namespace quillory
