/*
 * Sidebar section that lists missing attendance papers as clickable rows and, on a click, marks a
 * whole range as submitted. refresh rebuilds the rows from all months' attendance and the roster
 * each time the consumer calls it. It shows a failure note, a spinner, an empty note, or up to
 * kShownRows rows plus an overflow line. markSubmitted writes the paper flag back one day at a
 * time through the attendance repository and reports a failure in the message bar.
 */
#include "app/shared/widgets/right_sidebar/missing_docs_section.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/right_sidebar/overflow_line.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

// One range: an empty check box and "3. 김하늘 · 3/6~3/9 결석신고서"; the whole row is the button.
QPushButton* rangeRow(const MissingDocRange& range, QWidget* parent) {
    const QString text = missingDocRowText(range);
    auto* row = new QPushButton(parent);
    row->setProperty("variant", QStringLiteral("text"));
    row->setCursor(Qt::PointingHandCursor);
    // Screen readers hear the row's text followed by the action a click performs.
    row->setAccessibleName(text + QStringLiteral(" 제출 완료로 표시"));
    row->setToolTip(QStringLiteral("제출 완료로 표시"));
    row->setStyleSheet(QStringLiteral("QPushButton { padding: 4px 2px; text-align: left; }"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(new GlyphLabel(ui::icons::checkBoxOutlineBlank, 16, glyph_colors::secondary, row));
    auto* label = new ElidedLabel(text, row);
    // The label lets mouse events through, so a click anywhere on the row reaches the button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::setTextRole(label, ui::TextRole::BodySmall);
    label->setToolTip(text);
    layout->addWidget(label, 1);
    // The row is kept at least 10 px taller than the label's own hint.
    row->setMinimumHeight(label->sizeHint().height() + 10);
    return row;
}

}  // namespace

MissingDocsSection::MissingDocsSection(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(sidebar_parts::heading(ui::icons::description, &AppColorsExtension::pastelPeach,
                                             QStringLiteral("미제출 출결 서류"), this));
    rows_ = new QVBoxLayout;
    rows_->setSpacing(0);
    layout->addLayout(rows_);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void MissingDocsSection::refresh() {
    const auto months = consumer_->watch(allMonthsAttendanceProvider);
    const auto students = consumer_->watch(studentsProvider);
    // The old rows are removed before every branch, so exactly one state is shown at a time.
    sidebar_parts::clear(rows_);
    // A failed source never arrives: say so rather than wait, and offer no rows built on what failed.
    if (months.hasError() || students.hasError()) {
        rows_->addWidget(sidebar_parts::note(QStringLiteral("불러오기 실패"), this));
        return;
    }
    // Reached only when neither source failed; either still missing keeps the spinner up.
    if (!months.hasValue() || !students.hasValue()) {
        rows_->addWidget(sidebar_parts::progress(this));
        return;
    }
    const QList<MissingDocRange> ranges =
        groupMissingDocs(findMissingDocs(*months.value(), *students.value()));
    if (ranges.isEmpty()) {
        rows_->addWidget(sidebar_parts::note(QStringLiteral("미제출 출결 서류 없음"), this));
        return;
    }
    // mid takes the first kShownRows ranges, or all of them when there are fewer.
    for (const MissingDocRange& range : ranges.mid(0, kShownRows)) {
        QPushButton* row = rangeRow(range, this);
        // The range is captured by value, so each button keeps its own copy after this list is
        // gone.
        connect(row, &QPushButton::clicked, this, [this, range] { markSubmitted(range); });
        rows_->addWidget(row);
    }
    // An empty string from overflowLine means nothing is hidden, and no line is added.
    const QString more = overflowLine(ranges.size(), kShownRows, QStringLiteral("건"));
    if (!more.isEmpty())
        rows_->addWidget(sidebar_parts::note(more, this));
}

// The range is taken by value, so the coroutine frame holds its own copy across the awaits.
QCoro::Task<> MissingDocsSection::markSubmitted(MissingDocRange range) {
    state::ProviderContainer& container = consumer_->container();
    // A blocked write ends the call before anything is read or written.
    if (DemoGuard::blockWrite(this, container))
        co_return;
    // The months come from the provider's current value; with no loaded value nothing is written.
    const std::optional<QList<AttendanceMonth>> months = container.read(allMonthsAttendanceProvider).value();
    if (!months)
        co_return;
    // The QPointer tells, after an await, whether the section has been deleted meanwhile.
    QPointer<MissingDocsSection> self(this);
    const auto repository = container.read(attendanceRepositoryProvider);
    try {
        // Day by day, each write awaited before the next; the first failure stops the rest.
        for (const MissingDocItem& item : range.items) {
            const QString monthId = AttendanceMonth::formatYearMonth(item.date);
            // A day whose month is not loaded falls back to an empty month document; when several
            // documents share the id, the last one wins.
            AttendanceMonth month = AttendanceMonth::empty(monthId);
            for (const AttendanceMonth& candidate : *months) {
                if (candidate.id == monthId)
                    month = candidate;
            }
            const int day = item.date.day();
            // Each write is a one-day range (start and end are the same date) that passes the same
            // mark and personal note, with the day's docs run through withPaper for this kind and
            // true.
            auto write = repository->setRangeForStudent(
                item.student.id, item.date, item.date, item.mark,
                month.personalNoteOf(item.student.id, day).value_or(QString()),
                withPaper(month.docsOf(item.student.id, day), item.kind, true));
            co_await write;
        }
    } catch (...) {
        // The failure message is shown only if the section still exists.
        if (self)
            ui::MessageBar::show(this, ui::Message{QStringLiteral("서류 제출 표시 실패: ") +
                                                       errorText(std::current_exception()),
                                                   ui::MessageKind::Failure});
    }
}

}  // namespace quillory
