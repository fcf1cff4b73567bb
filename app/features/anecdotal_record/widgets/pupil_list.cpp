/*
 * Builds a scrollable column of PupilRow buttons for a roster sorted by number, and emits chosen
 * with a row's id and name when it is clicked. Each entry pairs a row with its id; the panel's
 * "전체" row has none. setPupils rebuilds rows only when the roster differs, then applies the last
 * counts and selection again, so setPupils, setCounts and setSelected may come in any order.
 */
#include "app/features/anecdotal_record/widgets/pupil_list.h"

#include "app/features/anecdotal_record/widgets/pupil_row.h"
#include "platform/ui/scroll_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace quillory {

namespace {

// Only id, number and name are compared, position by position; lists of different lengths differ.
bool sameRoster(const QList<Student>& a, const QList<Student>& b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const Student& x, const Student& y) {
        return x.id == y.id && x.number == y.number && x.name == y.name;
    });
}

}  // namespace

PupilList::PupilList(Style style, QWidget* parent) : QWidget(parent), style_(style) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rows_ = new QWidget;
    rowLayout_ = new QVBoxLayout(rows_);
    rowLayout_->setContentsMargins(0, 4, 0, 4);
    rowLayout_->setSpacing(2);
    // The trailing stretch keeps the rows packed at the top; addRow inserts each row before it, at
    // count() - 1.
    rowLayout_->addStretch(1);
    layout->addWidget(ui::scrollPage(rows_, this));
}

PupilRow* PupilList::addRow(const std::optional<QString>& id, std::optional<int> number,
                            const QString& name) {
    auto* row = new PupilRow(number, name, style_ == Style::steps, rows_);
    // The panel's entries say to screen readers which one is selected.
    row->setCheckable(style_ == Style::panel);
    rowLayout_->insertWidget(rowLayout_->count() - 1, row);
    connect(row, &QAbstractButton::clicked, this, [this, id, name] { emit chosen(id, name); });
    entries_.append({id, row});
    return row;
}

void PupilList::setPupils(QList<Student> students) {
    std::stable_sort(students.begin(), students.end(),
                     [](const Student& a, const Student& b) { return a.number < b.number; });
    // The empty-entries check forces the first build even for an empty roster.
    if (!entries_.isEmpty() && sameRoster(students, students_))
        return;
    students_ = std::move(students);
    for (const Entry& entry : std::as_const(entries_))
        delete entry.row;
    entries_.clear();
    if (style_ == Style::panel)
        addRow(std::nullopt, std::nullopt, QStringLiteral("전체"));
    for (const Student& student : std::as_const(students_))
        addRow(student.id, student.number, student.name);
    setCounts(counts_);
    setSelected(selected_);
}

void PupilList::setCounts(const QHash<QString, int>& counts) {
    counts_ = counts;
    int all = 0;
    for (const int count : counts)
        all += count;
    // The row without an id shows the sum of all counts; a pupil absent from counts shows 0.
    for (const Entry& entry : std::as_const(entries_))
        entry.row->setCount(entry.id ? counts.value(*entry.id) : all);
}

void PupilList::setSelected(const std::optional<QString>& studentId) {
    selected_ = studentId;
    // The selection is remembered in every style but only shown in the panel.
    if (style_ != Style::panel)
        return;
    for (const Entry& entry : std::as_const(entries_))
        entry.row->setSelectedEntry(entry.id == studentId);
}

// nullopt finds the "전체" row, which only the panel has.
PupilRow* PupilList::rowOf(const std::optional<QString>& studentId) const {
    for (const Entry& entry : entries_) {
        if (entry.id == studentId)
            return entry.row;
    }
    return nullptr;
}

}  // namespace quillory
