/*
 * Draws one teacher task and turns its three buttons into signals that carry the card's current
 * copy of the task; the card never changes the task. setTask refreshes every part from a task
 * value and reads the clock to decide whether the deadline is overdue. restyle applies the surface
 * and check colours. It runs after each setTask and on palette changes.
 */
#include "app/features/semester_tasks/widgets/semester_task_card.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/core/clock.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kCheckGlyph = 24;

}  // namespace

SemesterTaskCard::SemesterTaskCard(const SemesterTask& task, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("semesterTaskCard"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);

    check_ = new ui::IconButton(ui::icons::radioButtonUnchecked, QStringLiteral("완료 표시"), this);
    check_->setGlyphSize(kCheckGlyph);
    // The lambdas read task_ at click time. After a setTask, the signals therefore carry the
    // newest task, not the one given to the constructor.
    connect(check_, &QToolButton::clicked, this, [this] { emit toggleRequested(task_); });
    row->addWidget(check_, 0, Qt::AlignTop);

    auto* middle = new QVBoxLayout;
    middle->setSpacing(4);
    title_ = new ElidedLabel(QString(), this);
    title_->setMaxLines(2);
    ui::setTextRole(title_, ui::TextRole::Body);
    middle->addWidget(title_);
    deadline_ = new QLabel(this);
    ui::setTextRole(deadline_, ui::TextRole::BodySmall);
    middle->addWidget(deadline_);
    memo_ = new ElidedLabel(QString(), this);
    memo_->setMaxLines(2);
    ui::setTextRole(memo_, ui::TextRole::BodySmall);
    ui::setTextColor(memo_, ui::TextColor::Secondary);
    middle->addWidget(memo_);
    category_ = new TonePill(QString(), &AppColorsExtension::accent, TonePill::Style::chip, this);
    middle->addWidget(category_, 0, Qt::AlignLeft);
    row->addLayout(middle, 1);

    auto* edit = new ui::IconButton(ui::icons::edit, QStringLiteral("수정"), this);
    connect(edit, &QToolButton::clicked, this, [this] { emit editRequested(task_); });
    row->addWidget(edit, 0, Qt::AlignTop);
    auto* remove = new ui::IconButton(ui::icons::deleteOutline, QStringLiteral("삭제"), this);
    connect(remove, &QToolButton::clicked, this, [this] { emit deleteRequested(task_); });
    row->addWidget(remove, 0, Qt::AlignTop);

    // The first fill goes through setTask, so it takes the same path as later updates.
    setTask(task);
}

void SemesterTaskCard::setTask(const SemesterTask& task) {
    task_ = task;
    const bool done = task.isCompleted;
    check_->setGlyph(done ? ui::icons::checkCircle : ui::icons::radioButtonUnchecked);
    check_->setAccessibleDescription(done ? QStringLiteral("완료됨") : QStringLiteral("미완료"));

    title_->setFullText(task.title);
    ui::setTextColor(title_, done ? ui::TextColor::Tertiary : ui::TextColor::Primary);
    title_->setStyleSheet(done ? QStringLiteral("text-decoration: line-through;") : QString());

    // A deadline is a local midnight: it is due from the start of its day.
    due_ = task.deadline && !done && *task.deadline < Clock::current().now();
    // Without a deadline the label is hidden, and the text from any earlier task stays on it
    // unseen.
    deadline_->setVisible(task.deadline.has_value());
    if (task.deadline)
        deadline_->setText(task.deadline->toLocalTime().toString(QStringLiteral("yyyy.MM.dd")) +
                           QStringLiteral(" 마감"));
    ui::setTextColor(deadline_, due_ ? ui::TextColor::Error : ui::TextColor::Secondary);

    // The memo is trimmed, so a memo of only spaces or newlines hides the line.
    const QString memo = task.memo.value_or(QString()).trimmed();
    memo_->setFullText(memo);
    memo_->setVisible(!memo.isEmpty());

    category_->setText(task.category.value_or(QString()));
    // The pill is hidden when the category is absent or empty.
    category_->setVisible(task.category.has_value() && !task.category->isEmpty());
    setAccessibleName(task.title);
    restyle();
}

void SemesterTaskCard::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

void SemesterTaskCard::restyle() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // Setting a sheet re-polishes and raises another palette change: set it only when it differs.
    const QString sheet =
        QStringLiteral("QFrame#semesterTaskCard { background: %1; border-radius: 24px; }").arg(colors.surface.name());
    // Comparing first avoids a loop: each new sheet would raise another palette change and call
    // restyle again.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    // This colour depends on task_, so setTask stores the task before calling restyle.
    check_->setGlyphColor(task_.isCompleted ? colors.accent : colors.textTertiary);
}

}  // namespace quillory
