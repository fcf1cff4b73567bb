#pragma once

#include "app/features/class_management/utils/timetable_day_layout.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/collapsible_card.h"

#include <QCoroTask>
#include <QList>

#include <exception>
#include <functional>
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
class SemesterToggle;
class TimetableGrid;
class TimetableNotice;

// The texts that tell one timetable panel from the other.
struct TimetablePanelTexts {
    QString title;
    QString copyEmpty;          // semester 1 has nothing to copy
    QString copyQuestionTitle;  // asked before semester 2's cells are replaced
    QString copiedName;         // "<name> <n>칸을 2학기로 복사했어요."
};

// How a panel reads and copies its timetable, taken at the moment of use.
struct TimetableCopier {
    int maxPeriods = 6;
    // The number of a semester's stored cells at or below the maximum.
    std::function<QCoro::Task<int>(int semester)> countCells;
    // Replaces semester 2 up to the maximum by semester 1; the number of cells copied.
    std::function<QCoro::Task<int>()> copy;
};

// The cells of a list at or below the maximum period.
template <typename Entry>
int countUpTo(const QList<Entry>& cells, int maxPeriods) {
    return int(std::count_if(cells.begin(), cells.end(),
                             [maxPeriods](const Entry& cell) { return cell.period <= maxPeriods; }));
}

// Five days of a semester's cells keyed "<weekday>_<period>" (a later cell replacing an earlier one),
// periods 1 to the maximum, as the grid draws them.
template <typename Entry>
QList<QList<TimetableCellLook>> layoutWeek(
    const QList<Entry>& cells, int maxPeriods, bool mergeRuns,
    const std::function<std::optional<TimetableSlot>(const Entry&)>& slot) {
    QList<QList<std::optional<TimetableSlot>>> days(5, QList<std::optional<TimetableSlot>>(maxPeriods));
    for (const Entry& cell : cells) {
        if (cell.weekday >= 1 && cell.weekday <= 5 && cell.period >= 1 && cell.period <= maxPeriods)
            days[cell.weekday - 1][cell.period - 1] = slot(cell);
    }
    QList<QList<TimetableCellLook>> looks;
    for (const auto& day : days)
        looks.append(layoutTimetableDay(day, mergeRuns));
    return looks;
}

// A week timetable panel of the set-up page: a card that opens under its header, a semester toggle
// (following today's semester until it is used), the button "1학기에서 복사" in semester 2, and below
// them a notice, a spinner or the grid. Cell writes and the copy report their failures here.
class TimetablePanel : public ui::CollapsibleCard {
    Q_OBJECT
public:
    int shownSemester() const { return semester_; }
    TimetableGrid* grid() const { return grid_; }
    QPushButton* copyButton() const { return copyButton_; }
    bool isCopying() const { return copying_; }

    // Copies semester 1 into semester 2 after the checks and, when semester 2 holds cells, the question.
    QCoro::Task<> copyFromSemester1();

protected:
    TimetablePanel(TimetablePanelTexts texts, int rowHeight, QWidget* parent);

    // Watches today's semester and shows the one to use: the picked one once the toggle was used.
    int followSemester();
    void showNotice(char16_t icon, GlyphLabel::ColorPick color, const QString& text);
    void showLoading();
    void showGrid(const QList<QList<TimetableCellLook>>& days);
    void message(const QString& text, bool failure);
    void reportWriteFailure(std::exception_ptr error);

    virtual void refresh() = 0;
    virtual void openCell(int weekday, int period) = 0;
    virtual TimetableCopier copier() const = 0;

    state::ProviderContainer& container_;
    state::Consumer* consumer_;

private:
    void setCopying(bool copying);

    TimetablePanelTexts texts_;
    std::optional<int> picked_;
    int semester_ = 1;
    bool copying_ = false;
    SemesterToggle* toggle_;
    QPushButton* copyButton_;
    TimetableNotice* notice_;
    ui::Spinner* spinner_;
    TimetableGrid* grid_;
};

}  // namespace quillory
