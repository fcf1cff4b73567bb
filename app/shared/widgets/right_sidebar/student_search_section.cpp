#include "app/shared/widgets/right_sidebar/student_search_section.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "app/shared/widgets/right_sidebar/student_search.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quillory {

namespace {

// A found pupil. Opening the attendance input from here comes with the attendance pages.
QWidget* resultRow(const Student& student, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    auto* number = new sidebar_parts::PillLabel(QString::number(student.number), row);
    number->setAlignment(Qt::AlignCenter);
    number->setFixedSize(24, 24);
    layout->addWidget(number);
    auto* name = new QLabel(student.name, row);
    ui::setTextRole(name, ui::TextRole::Body);
    layout->addWidget(name, 1);
    row->setAccessibleName(QStringLiteral("%1번 %2").arg(student.number).arg(student.name));
    return row;
}

}  // namespace

StudentSearchSection::StudentSearchSection(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sidebar_parts::heading(
        ui::icons::personSearch, [](const AppColorsExtension& c) { return c.pastelBlue; },
        QStringLiteral("학생 검색 + 출결"), this));

    consumer_ = new state::Consumer(this, [this] { refresh(); });
    field_ = new ui::TextField(QString(), QStringLiteral("이름 또는 번호"), this);
    field_->edit()->setAccessibleName(QStringLiteral("학생 검색"));
    field_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    field_->edit()->setClearButtonEnabled(true);
    field_->setText(consumer_->read(studentSearchQueryProvider));
    layout->addWidget(field_);

    results_ = new QVBoxLayout;
    results_->setSpacing(2);
    layout->addLayout(results_);

    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    // A syllable still being composed counts: typing "김" and pausing finds every 김.
    connect(field_, &ui::TextField::shownTextChanged, &debounce_, qOverload<>(&QTimer::start));
    connect(&debounce_, &QTimer::timeout, this, [this] {
        consumer_->read(studentSearchQueryProvider.notifier).setState(field_->shownText().trimmed());
    });
    refresh();
}

void StudentSearchSection::refresh() {
    const QString query = consumer_->watch(studentSearchQueryProvider);
    const auto students = consumer_->watch(studentsProvider);
    sidebar_parts::clear(results_);
    if (query.isEmpty())
        return;
    const QList<Student> found = searchStudents(students.value().value_or(QList<Student>()), query);
    if (found.isEmpty() || students.hasError()) {
        results_->addWidget(sidebar_parts::note(QStringLiteral("검색 결과가 없어요"), this));
        return;
    }
    for (const Student& student : found)
        results_->addWidget(resultRow(student, this));
}

}  // namespace quillory
