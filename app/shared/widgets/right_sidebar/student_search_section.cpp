/*
 * Keeps the search text in studentSearchQueryProvider. Each edit restarts a single-shot timer, and
 * its timeout writes the trimmed text to the provider. The Consumer watches that provider and the
 * student list, and every change reruns refresh. refresh empties the results layout and refills it
 * with matching rows or a no-results note. A row opens the attendance dialog for its pupil on
 * today's date.
 */
#include "app/shared/widgets/right_sidebar/student_search_section.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/widgets/attendance_input_dialog.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "app/shared/widgets/right_sidebar/student_search.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

// A found pupil: number, name and a chevron; the whole row opens the pupil's attendance for today.
QPushButton* resultRow(const Student& student, QWidget* parent) {
    auto* row = new QPushButton(parent);
    row->setProperty("variant", QStringLiteral("text"));
    row->setCursor(Qt::PointingHandCursor);
    row->setAccessibleName(QStringLiteral("%1번 %2").arg(student.number).arg(student.name));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(8);
    auto* number = new sidebar_parts::PillLabel(QString::number(student.number), row);
    number->setAlignment(Qt::AlignCenter);
    number->setFixedSize(24, 24);
    // The child labels ignore the mouse so presses fall through to the button and the whole row
    // stays clickable.
    number->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(number);
    auto* name = new QLabel(student.name, row);
    name->setTextFormat(Qt::PlainText);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::setTextRole(name, ui::TextRole::Body);
    layout->addWidget(name, 1);
    auto* chevron = new GlyphLabel(ui::icons::chevronRight, 18, glyph_colors::tertiary, row);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(chevron);
    row->setMinimumHeight(name->sizeHint().height() + 12);
    return row;
}

}  // namespace

StudentSearchSection::StudentSearchSection(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sidebar_parts::heading(ui::icons::personSearch, &AppColorsExtension::pastelBlue,
                                             QStringLiteral("학생 검색 + 출결"), this));

    // Created before the field is filled, because the initial text is read through it.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    field_ = new ui::TextField(QString(), QStringLiteral("이름 또는 번호"), this);
    field_->edit()->setAccessibleName(QStringLiteral("학생 검색"));
    field_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    field_->edit()->setClearButtonEnabled(true);
    // read, not watch: the field is filled once, and later provider changes reach only the results
    // through refresh.
    field_->setText(consumer_->read(studentSearchQueryProvider));
    layout->addWidget(field_);

    results_ = new QVBoxLayout;
    results_->setSpacing(2);
    layout->addLayout(results_);

    // Single-shot and restarted on every change, so the query is written once, after the last edit
    // of a burst.
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    // A syllable still being composed counts: typing "김" and pausing finds every 김.
    connect(field_, &ui::TextField::shownTextChanged, &debounce_, qOverload<>(&QTimer::start));
    connect(&debounce_, &QTimer::timeout, this, [this] {
        // Trimmed before storing, so text of spaces alone counts as an empty query and clears the
        // results.
        consumer_->read(studentSearchQueryProvider.notifier).setState(field_->shownText().trimmed());
    });
    refresh();
}

void StudentSearchSection::refresh() {
    // Both are watched, so a new query or a changed roster reruns this refresh.
    const QString query = consumer_->watch(studentSearchQueryProvider);
    const auto students = consumer_->watch(studentsProvider);
    // The old rows go on every path, the empty-query return included.
    sidebar_parts::clear(results_);
    if (query.isEmpty())
        return;
    // A roster with no value yet is searched as an empty list and ends in the no-results note.
    const QList<Student> found = searchStudents(students.value().value_or(QList<Student>()), query);
    // Checked after the search: with an error, any matches from a held list are dropped and the
    // note is shown instead.
    if (found.isEmpty() || students.hasError()) {
        results_->addWidget(sidebar_parts::note(QStringLiteral("검색 결과가 없어요"), this));
        return;
    }
    for (const Student& student : found) {
        QPushButton* row = resultRow(student, this);
        // The pupil is captured by value, so the row keeps the pupil it shows. Today's date is
        // read at click time, not when the row was built.
        connect(row, &QPushButton::clicked, this, [this, student] {
            AttendanceInputDialog::show(this, consumer_->read(todayProvider), student);
        });
        results_->addWidget(row);
    }
}

}  // namespace quillory
