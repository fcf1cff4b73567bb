/*
 * Keeps one comment field that saves itself. Each edit, or each non-empty input-method preedit,
 * marks the tile changed and restarts an 800 ms single-shot timer, whose timeout calls flush.
 * runFlush then saves a snapshot of the text through the caller's SaveAction. Only one save runs
 * at a time; its outcome decides whether the changed mark clears or another flush follows. The
 * destructor saves any unsaved text. If a save is still running, that last save is queued through
 * afterSave_ so it is issued after the running one. A 20-pixel stacked sign shows the state, and
 * the labels, field and sign are laid out in one row or two depending on the width.
 */
#include "app/features/evaluation/widgets/evaluation_comment_tile.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/spinner.h"
#include "platform/ui/text_area.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Width of the label column in both layouts.
constexpr int kLabelWidth = 88;
// Widths of at least this many pixels put labels, field and sign on one row; narrower tiles use
// two rows.
constexpr int kWideRowMinWidth = 420;
constexpr int kSignSize = 20;

class ChangedDot : public QWidget {
public:
    explicit ChangedDot(QWidget* parent) : QWidget(parent) { setFixedSize(kSignSize, kSignSize); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppColorsContext::colors(this).pastelYellow);
        // An 8-pixel dot centred in the 20-pixel sign: 6 + 8 + 6 = 20.
        painter.drawEllipse(QRectF(6, 6, 8, 8));
    }
};

}  // namespace

EvaluationCommentTile::EvaluationCommentTile(const QString& label, const QString& subLabel,
                                             const QString& initialText, SaveAction onSave, QWidget* parent)
    : QWidget(parent), onSave_(std::move(onSave)), initialText_(initialText) {
    setObjectName(QStringLiteral("evaluationCommentTile"));

    labels_ = new QWidget(this);
    labels_->setFixedWidth(kLabelWidth);
    auto* labelColumn = new QVBoxLayout(labels_);
    labelColumn->setContentsMargins(0, 0, 0, 0);
    labelColumn->setSpacing(2);
    auto* name = new QLabel(label, labels_);
    name->setTextFormat(Qt::PlainText);
    ui::setTextRole(name, ui::TextRole::LabelStrong);
    labelColumn->addWidget(name);
    if (!subLabel.isEmpty()) {
        auto* sub = new QLabel(subLabel, labels_);
        sub->setTextFormat(Qt::PlainText);
        ui::setTextRole(sub, ui::TextRole::Caption);
        ui::setTextColor(sub, ui::TextColor::Secondary);
        labelColumn->addWidget(sub);
    }
    labelColumn->addStretch();

    field_ = new ui::TextArea({}, QStringLiteral("서술형 평가를 입력하세요"), this);
    field_->setVisibleLines(2);
    field_->setText(initialText);
    field_->setAccessibleName(label + QStringLiteral(" 평가 의견"));
    // Lets eventFilter see the input-method and focus events of the inner editor, where the
    // preedit lives.
    field_->edit()->installEventFilter(this);
    connect(field_, &ui::TextArea::textEdited, this, [this] { onChanged(false); });

    status_ = new QStackedWidget(this);
    status_->setFixedSize(kSignSize, kSignSize);
    // The pages must stay in the order of Status (none, saving, changed, stored), because
    // refreshStatus selects the page by the enum's integer value.
    status_->addWidget(new QWidget(status_));
    auto* spinner = new ui::Spinner(14, status_);
    status_->addWidget(spinner);
    status_->addWidget(new ChangedDot(status_));
    status_->addWidget(new GlyphLabel(ui::icons::checkCircle, 16, &AppColorsExtension::pastelMint, status_));

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    // Restarted by every change, so a save happens only once the field has been idle for 800 ms.
    timer_->setInterval(kSaveDelayMs);
    connect(timer_, &QTimer::timeout, this, [this] { flush(); });

    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(12, 12, 12, 12);
    // The grid is still empty, so this call always lays out the wide row; the first resize then
    // picks the form for the real width.
    placeForWidth(kWideRowMinWidth);
    refreshStatus();
}

EvaluationCommentTile::~EvaluationCommentTile() {
    // Stops the timer so no flush fires during teardown, and folds a pending syllable into the
    // text before that text is read.
    timer_->stop();
    field_->commitComposition();
    if (changed_) {
        // The page may be going with the tile: messages go to the window, which outlives both.
        const QPointer<QWidget> messages(window() == this ? nullptr : window());
        const QString pending = field_->text();
        // Copied, because the tile is gone by the time either save runs.
        const SaveAction onSave = onSave_;
        // After a running save of the same comment, so the newer text is the one that stays.
        if (afterSave_)
            *afterSave_ = [onSave, messages, pending] { saveOnRemoval(onSave, messages, pending); };
        else
            saveOnRemoval(onSave, messages, pending);
    }
}

QString EvaluationCommentTile::text() const {
    if (preedit_.isEmpty())
        return field_->text();
    QString shown = field_->text();
    // For example, the field "abc" with the cursor at 3 and the preedit "한" gives "abc한", which is
    // the text the teacher sees.
    shown.insert(field_->edit()->textCursor().position(), preedit_);
    return shown;
}

void EvaluationCommentTile::setInitialText(const QString& text) {
    const bool arrived = text != initialText_;
    initialText_ = text;
    // Applies a new stored text only when it actually changed and nothing local could be lost: no
    // unsaved edit, no save running, no composition, and not already shown.
    if (!arrived || changed_ || saving_ || field_->isComposing() || field_->text() == text)
        return;
    field_->setText(text);
    QTextCursor cursor = field_->edit()->textCursor();
    cursor.movePosition(QTextCursor::End);
    field_->edit()->setTextCursor(cursor);
    refreshStatus();
}

bool EvaluationCommentTile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_->edit()) {
        if (event->type() == QEvent::InputMethod) {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            // A non-empty preedit marks the tile changed without redrawing the sign, so the status
            // changes only through edits.
            preedit_ = input->preeditString();
            if (!preedit_.isEmpty())
                onChanged(true);
        } else if (event->type() == QEvent::FocusOut) {
            preedit_.clear();  // the field commits the syllable as the focus leaves
        }
    }
    // The base filter lets every event through, so the editor still handles them.
    return QWidget::eventFilter(watched, event);
}

void EvaluationCommentTile::onChanged(bool composing) {
    // The sign is redrawn only on the first change of a run; later keystrokes just restart the
    // timer.
    if (!changed_) {
        changed_ = true;
        if (!composing)
            refreshStatus();
    }
    timer_->start();
}

void EvaluationCommentTile::flush() {
    // A flush while a save runs does nothing. runFlush checks again once that save ends.
    if (!changed_ || saving_)
        return;
    runFlush();
}

QCoro::Task<> EvaluationCommentTile::runFlush() {
    QPointer<EvaluationCommentTile> self(this);
    saving_ = true;
    refreshStatus();
    // The snapshot includes the preedit and is compared with the text after the save to tell
    // whether newer typing arrived meanwhile.
    const QString text = this->text();
    const SaveAction onSave = onSave_;
    // Shared with the destructor through afterSave_. This copy keeps the queued removal save alive
    // even if the tile is deleted during the await.
    const auto after = std::make_shared<std::function<void()>>();
    afterSave_ = after;
    std::exception_ptr failure;
    bool stored = false;
    try {
        auto save = onSave(this, text);
        stored = co_await save;
    } catch (...) {
        failure = std::current_exception();
    }
    // Runs before the liveness check, because the destructor queues its save here exactly when the
    // tile is gone.
    if (*after)
        (*after)();
    if (!self)
        co_return;
    afterSave_.reset();
    saving_ = false;
    if (failure) {
        reportFailure(this, failure);
    } else {
        failureReported_ = false;
        // The text was saved and nothing changed since: clean. If newer text arrived and no timer
        // will flush it, save again now. A refused save (false) leaves the tile changed.
        if (stored && this->text() == text)
            changed_ = false;
        else if (stored && !timer_->isActive())
            flush();
    }
    refreshStatus();
}

QCoro::Task<> EvaluationCommentTile::saveOnRemoval(SaveAction onSave, QPointer<QWidget> window,
                                                   QString text) {
    try {
        // `window` may be null or already gone; the failure is then not shown. The returned flag
        // is ignored here.
        auto save = onSave(window.data(), text);
        co_await save;
    } catch (...) {
        if (window)
            ui::MessageBar::show(window,
                                 {.text = QStringLiteral("저장 실패: ") + errorText(std::current_exception()),
                                  .kind = ui::MessageKind::Failure});
    }
}

void EvaluationCommentTile::reportFailure(QWidget* context, std::exception_ptr error) {
    // Only the first failure of a run is shown. Any save that ends without throwing clears the
    // flag in runFlush.
    if (failureReported_)
        return;
    failureReported_ = true;
    ui::MessageBar::show(context, {.text = QStringLiteral("저장 실패: ") + errorText(error),
                                   .kind = ui::MessageKind::Failure});
}

void EvaluationCommentTile::refreshStatus() {
    // Priority order: a running save, then an unsaved change, then non-blank text (stored). An
    // empty or blank field shows nothing and has no accessible name.
    if (saving_)
        shown_ = Status::saving;
    else if (changed_)
        shown_ = Status::changed;
    else if (!field_->text().trimmed().isEmpty())
        shown_ = Status::stored;
    else
        shown_ = Status::none;
    status_->setCurrentIndex(static_cast<int>(shown_));
    status_->setAccessibleName(shown_ == Status::saving    ? QStringLiteral("저장 중")
                               : shown_ == Status::changed ? QStringLiteral("저장 대기")
                               : shown_ == Status::stored  ? QStringLiteral("저장됨")
                                                           : QString());
}

void EvaluationCommentTile::paintEvent(QPaintEvent*) {
    // The outline in the shown theme's border colour, read at each paint so it follows a theme switch.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppColorsContext::colors(this).border, 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the one-pixel outline lies on pixel centres and is not clipped at
    // the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

void EvaluationCommentTile::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeForWidth(width());
}

void EvaluationCommentTile::placeForWidth(int width) {
    const bool wide = width >= kWideRowMinWidth;
    // Rebuilds the grid only when the width crosses 420 pixels, for example from 430 to 400. The
    // count check makes the constructor's first call lay it out.
    if (wide == wideRow_ && grid_->count() > 0)
        return;
    wideRow_ = wide;
    // The three widgets are taken out first so re-adding them never leaves them in two grid cells.
    grid_->removeWidget(labels_);
    grid_->removeWidget(field_);
    grid_->removeWidget(status_);
    if (wide) {
        grid_->setHorizontalSpacing(12);
        grid_->addWidget(labels_, 0, 0, Qt::AlignTop);
        grid_->addWidget(field_, 0, 1);
        grid_->addWidget(status_, 0, 2, Qt::AlignTop);
        grid_->setColumnStretch(1, 1);
    } else {
        grid_->setHorizontalSpacing(8);
        grid_->setVerticalSpacing(8);
        grid_->addWidget(labels_, 0, 0, 1, 2, Qt::AlignLeft);
        grid_->addWidget(status_, 0, 2, Qt::AlignRight);
        grid_->addWidget(field_, 1, 0, 1, 3);
        grid_->setColumnStretch(1, 1);
    }
}

}  // namespace quillory
