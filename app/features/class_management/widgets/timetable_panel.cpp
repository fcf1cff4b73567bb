/*
 * Base of a semester timetable card. Subclasses supply refresh, openCell and copier. This code
 * switches the body between a notice, the spinner and the grid, and runs the copy from semester 1
 * to 2. Both the semester toggle and the state consumer lead to refresh. followSemester lets a
 * refresh read today's semester through the consumer and pick the semester to show.
 * copyFromSemester1 is a coroutine: it counts cells, may ask a question, copies, and reports
 * through message, checking after each await that the panel still exists.
 */
#include "app/features/class_management/widgets/timetable_panel.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_management/widgets/timetable_grid.h"
#include "app/features/class_management/widgets/timetable_notice.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/semester_toggle.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/spinner.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr char16_t kCopyGlyph = 0xe14d;  // the icon font's "content copy"

}  // namespace

TimetablePanel::TimetablePanel(TimetablePanelTexts texts, int rowHeight, QWidget* parent)
    : ui::CollapsibleCard(texts.title, parent),
      container_(state::ProviderScope::container()),
      texts_(std::move(texts)) {
    QVBoxLayout* body = bodyLayout();
    body->setSpacing(12);
    auto* row = new QHBoxLayout;
    // Starts on semester 1. Once the toggle is used, picked_ holds the choice and followSemester
    // stops following today's semester.
    toggle_ = new SemesterToggle(
        1,
        [this](int semester) {
            picked_ = semester;
            refresh();
        },
        this);
    row->addWidget(toggle_);
    row->addStretch(1);
    copyButton_ = new QPushButton(QStringLiteral("1학기에서 복사"), this);
    copyButton_->setProperty("variant", QStringLiteral("text"));
    copyButton_->setIcon(ui::glyphIcon(kCopyGlyph, palette().color(QPalette::ButtonText), 18));
    copyButton_->setCursor(Qt::PointingHandCursor);
    row->addWidget(copyButton_);
    body->addLayout(row);

    // Notice and grid start hidden while the spinner stays visible, so the body shows loading
    // until a refresh decides what to show.
    notice_ = new TimetableNotice(this);
    spinner_ = new ui::Spinner(24, this);
    grid_ = new TimetableGrid(rowHeight, this);
    body->addWidget(notice_);
    body->addWidget(spinner_, 0, Qt::AlignHCenter);
    body->addWidget(grid_);
    notice_->hide();
    grid_->hide();

    connect(copyButton_, &QPushButton::clicked, this, [this] { copyFromSemester1(); });
    connect(grid_, &TimetableGrid::cellTapped, this,
            [this](int weekday, int period) { openCell(weekday, period); });
    setExpanded(true);
    // Created after every widget, so a refresh from its callback finds them all built.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
}

int TimetablePanel::followSemester() {
    const int today = consumer_->watch(todaySemesterProvider);
    semester_ = picked_.value_or(today);
    toggle_->setSemester(semester_);
    // The copy button only makes sense when semester 2 is shown.
    copyButton_->setVisible(semester_ == 2);
    return semester_;
}

void TimetablePanel::showNotice(char16_t icon, GlyphLabel::ColorPick color, const QString& text) {
    spinner_->hide();
    grid_->hide();
    notice_->show(icon, color, text);
}

void TimetablePanel::showLoading() {
    notice_->hide();
    grid_->hide();
    spinner_->show();
}

void TimetablePanel::showGrid(const QList<QList<TimetableCellLook>>& days) {
    notice_->hide();
    spinner_->hide();
    grid_->setDays(days);
    grid_->show();
}

void TimetablePanel::message(const QString& text, bool failure) {
    // Hides any bar already shown, so the new message replaces it.
    ui::MessageBar::hideCurrent(this);
    ui::MessageBar::show(this, {text, failure ? ui::MessageKind::Failure : ui::MessageKind::Information});
}

void TimetablePanel::reportWriteFailure(std::exception_ptr error) {
    message(QStringLiteral("저장 실패: ") + errorText(error), true);
}

void TimetablePanel::setCopying(bool copying) {
    copying_ = copying;
    // copying_ stops a second copy from starting, and the disabled button shows the copy is
    // running.
    copyButton_->setText(copying ? QStringLiteral("복사 중…") : QStringLiteral("1학기에서 복사"));
    copyButton_->setEnabled(!copying);
}

QCoro::Task<> TimetablePanel::copyFromSemester1() {
    // Returns at once while a copy runs or when the demo guard blocks writes.
    if (copying_ || DemoGuard::blockWrite(this, container_))
        co_return;
    // Copier and texts are copied into locals because each await can outlive this panel. self
    // turns null if the panel is destroyed.
    const TimetableCopier copier = this->copier();
    const TimetablePanelTexts texts = texts_;
    QPointer<TimetablePanel> self(this);
    int source = 0;
    int target = 0;
    std::exception_ptr failure;
    try {
        auto readingFirst = copier.countCells(1);
        source = co_await readingFirst;
        // The second count is needed only when there is something to copy and the panel still
        // exists.
        if (self && source > 0) {
            auto readingSecond = copier.countCells(2);
            target = co_await readingSecond;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // If the panel went away during an await, nothing here is touched again.
    if (!self)
        co_return;
    if (failure) {
        message(QStringLiteral("복사 실패: ") + errorText(failure), true);
        co_return;
    }
    if (source == 0) {
        message(texts.copyEmpty, false);
        co_return;
    }
    // The question is asked only when semester 2 already has cells. Example: target 12 and source
    // 20 warn that 12 cells will be replaced by 20.
    if (target > 0) {
        ui::Confirmation question{
            texts.copyQuestionTitle,
            QStringLiteral("지금 2학기에 입력된 %1칸이 지워지고 1학기 시간표 %2칸으로 바뀝니다.")
                .arg(target)
                .arg(source),
            QStringLiteral("덮어쓰기"), QStringLiteral("취소")};
        auto asking = ui::confirm(this, question);
        const bool yes = co_await asking;
        if (!yes || !self)
            co_return;
    }
    // The copying state starts only after every check and the question have passed.
    setCopying(true);
    try {
        auto copying = copier.copy();
        const int copied = co_await copying;
        if (self)
            message(QStringLiteral("%1 %2칸을 2학기로 복사했어요.").arg(texts.copiedName).arg(copied), false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        message(QStringLiteral("복사 실패: ") + errorText(failure), true);
    // Runs after both success and failure, but is skipped if the panel is gone.
    setCopying(false);
}

}  // namespace quillory
