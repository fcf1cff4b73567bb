#pragma once

#include "app/data/models/class_info.h"
#include "app/data/models/student.h"
#include "app/features/class_management/widgets/setup_card.h"

#include <QCoroTask>
#include <QList>

#include <optional>

class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class Spinner;
}
class GuideBanner;
class SummaryGrid;

// "학생 현황": how many pupils the class has, the roster dialog behind the strip, and the two ways of adding
// pupils: "일괄" (many at once) and "전학생" (one). Adding needs the class information first.
class StudentRosterTable : public SetupCard {
    Q_OBJECT
public:
    explicit StudentRosterTable(QWidget* parent = nullptr);

    // The next free number: one past the highest, 1 for none (gaps stay).
    static int nextNumber(const QList<Student>& students);

    GuideBanner* banner() const { return banner_; }
    SummaryGrid* summary() const { return summary_; }
    QPushButton* bulkButton() const { return bulk_; }
    QPushButton* transferButton() const { return transfer_; }

private:
    void refresh();
    std::optional<ClassInfo> currentClass();
    QList<Student> currentStudents();
    void snack(const QString& text, bool failure = false);
    QCoro::Task<> openRosterDialog();
    QCoro::Task<> openBulkAddDialog();
    QCoro::Task<> openTransferDialog();

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QPushButton* bulk_;
    QPushButton* transfer_;
    GuideBanner* banner_;
    ui::Spinner* spinner_;
    SummaryGrid* summary_;
    QList<Student> shown_;
};

}  // namespace quillory
