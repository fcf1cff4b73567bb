/*
 * Runs a modal dialog that adjusts subject hours over a semester. The user picks a semester and a
 * mode, either spread over the semester or gathered toward its end. In the end-term mode they also
 * pick a start date, and they can lock subjects so they stay unchanged. They then generate a
 * preview, apply it, and can revert it while the dialog is open. All choices and results live in
 * the auto-hours-adjust notifier. The consumer reruns refresh when that state, the candidate
 * subjects or the semester settings change, and refresh sets every control, banner and the preview
 * from that state alone. Handlers call the notifier and then refresh. Their coroutines hold a
 * QPointer, so they stop when the dialog is gone after an await. After generating or applying, the
 * body scrolls the result or the error into view, with its top edge between blocks.
 */
#include "app/features/class_log/widgets/auto_hours_adjust_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/holiday_lookup.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/providers/auto_hours_adjust_providers.h"
#include "app/features/class_log/widgets/auto_hours_adjust_preview_section.h"
#include "app/features/class_log/widgets/hours_icons.h"
#include "app/features/class_log/widgets/tone_label.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/core/clock.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/consumer.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/card.h"
#include "platform/ui/chip.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quillory {

// A line of news in the dialog, tinted in one colour of the set, with an optional button at its end.
class AdjustBanner : public QWidget {
public:
    // Takes a pointer to a member of the colour set, so the colour is looked up anew at each paint
    // and follows theme changes. fill and border are alpha factors from 0 to 1 for that colour.
    // The banner starts hidden until showText gets some text.
    AdjustBanner(QColor AppColorsExtension::*color, double fill, double border, QWidget* parent)
        : QWidget(parent), color_(color), fill_(fill), border_(border) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(8);
        icon_ = new GlyphLabel(ui::icons::info, 16, glyph_colors::secondary, this);
        layout->addWidget(icon_, 0, Qt::AlignTop);
        text_ = new QLabel(this);
        text_->setTextFormat(Qt::PlainText);
        text_->setWordWrap(true);
        ui::setTextRole(text_, ui::TextRole::BodySmall);
        layout->addWidget(text_, 1);
        row_ = layout;
        hide();
    }

    // Swaps the colour and the icon and repaints; the fill and border alphas stay as the
    // constructor set them.
    void setTone(QColor AppColorsExtension::*color, char16_t icon) {
        color_ = color;
        icon_->setGlyph(icon);
        update();
    }
    // Shown with `text`, or hidden without any: a hidden banner keeps no text for screen readers to find.
    void showText(const QString& text) {
        text_->setText(text);
        setAccessibleName(text);
        setVisible(!text.isEmpty());
    }
    QString text() const { return text_->text(); }
    // The text has stretch 1, so a trailing widget sits at the banner's right end.
    void addTrailing(QWidget* widget) { row_->addWidget(widget, 0, Qt::AlignVCenter); }

protected:
    void paintEvent(QPaintEvent*) override {
        // Resolves the member pointer against the current colours, so a theme change repaints in
        // the new tint.
        const QColor base = AppColorsContext::colors(this).*color_;
        QColor fill = base;
        fill.setAlphaF(fill_);
        QColor border = base;
        border.setAlphaF(border_);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(border);
        painter.setBrush(fill);
        // The half-pixel inset keeps the one-pixel antialiased border inside the widget's rect,
        // with corners of radius 10.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

private:
    QColor AppColorsExtension::*color_;
    double fill_;
    double border_;
    GlyphLabel* icon_;
    QLabel* text_;
    QHBoxLayout* row_;
};

namespace {

// fitToWindow also uses this value as the maximum height.
constexpr int kMaxWidth = 720;  // and as high, in a wide window

const QString kTitle = QStringLiteral("수업시수 자동 조절");
const QString kRevertText = QStringLiteral("되돌리기 (적용 취소)");
const QString kReverted = QStringLiteral("되돌렸어요. 바꾼 칸이 원래 시간표 과목으로 돌아갔어요.");
const QString kNoSubjects = QStringLiteral("기준시수가 등록된 과목이 없어요.");
const QString kStaleNote = QStringLiteral("입력이 바뀌었어요. 다시 생성하면 결과가 갱신됩니다.");

QString shortDate(const std::optional<QDate>& date) {
    // A missing date shows as a dash.
    return date ? intl::formatDate(*date, QStringLiteral("yyyy. M. d.")) : QStringLiteral("–");
}

QString fieldDate(const std::optional<QDate>& date) {
    // A missing date shows a prompt to choose one instead of a date.
    return date ? intl::formatDate(*date, QStringLiteral("yyyy. M. d. (E)")) : QStringLiteral("날짜 선택");
}

QLabel* blockLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    ui::setTextRole(label, ui::TextRole::LabelStrong);
    return label;
}

QLabel* blockDescription(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    ui::setTextRole(label, ui::TextRole::BodySmall);
    ui::setTextColor(label, ui::TextColor::Secondary);
    return label;
}

ui::Chip* choiceChip(const QString& text, QWidget* parent) {
    auto* chip = new ui::Chip(text, parent);
    chip->setCheckable(true);
    return chip;
}

// Shows `label` with `text`, or hides it without any: a hidden note keeps no text for screen readers to find.
void showNote(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

QString applyBannerText(const AutoHoursAdjustState& state) {
    // With no result, cells were still applied from this dialog, since refresh calls this only
    // when applyResult or appliedIds are set. The wording then depends on applyInterrupted.
    if (!state.applyResult) {
        return state.applyInterrupted
                   ? QStringLiteral(
                         "일부 칸만 저장됐을 수 있어요. [되돌리기]를 누르면 방금 바꾼 칸을 원래 "
                         "시간표 과목으로 돌려요.")
                   : QStringLiteral(
                         "이 창에서 이미 적용한 칸이 있어요. [되돌리기]를 누르면 그 칸을 원래 "
                         "시간표 과목으로 돌려요.");
    }
    // With skipped cells both counts are reported, e.g. 5 saved and 2 skipped; otherwise only the
    // saved count appears.
    if (state.applyResult->skipped > 0) {
        return QStringLiteral("%1칸 적용, %2칸은 적용 직전 다른 입력이 들어와 건너뛰었어요.")
            .arg(state.applyResult->saved)
            .arg(state.applyResult->skipped);
    }
    return QStringLiteral("%1칸 적용 완료. 사이드바 시수가 갱신되었어요.").arg(state.applyResult->saved);
}

QString revertBannerText(int kept) {
    QString text = kReverted;
    // kept counts cells left in place because they held other content; e.g. kept 2 adds a note
    // about 2 cells, while kept 0 adds nothing.
    if (kept >= 1)
        text += QStringLiteral(" (다른 내용이 들어 있던 %1칸은 지우지 않고 남겨 뒀어요.)").arg(kept);
    return text + QStringLiteral(" 다시 적용하려면 미리보기를 새로 만들어 주세요.");
}

// The blocks laid out by `layout` (rows of a row layout, the parts of a preview), as rectangles in
// `content`.
void collectBlocks(const QLayout* layout, const QWidget* content, QList<QRect>& blocks) {
    // Recurses into nested layouts and into each preview section's own layout, so every part of a
    // preview counts as its own block. Widgets hidden within content are left out.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (const QLayout* nested = item->layout()) {
            collectBlocks(nested, content, blocks);
        } else if (const QWidget* widget = item->widget(); widget && widget->isVisibleTo(content)) {
            if (const auto* preview = qobject_cast<const AutoHoursAdjustPreviewSection*>(widget))
                collectBlocks(preview->layout(), content, blocks);
            else
                blocks << QRect(widget->mapTo(content, QPoint()), widget->size());
        }
    }
}

// The nearest place above (`up`) or below `y` that cuts none of `blocks`.
int topBetweenBlocks(const QList<QRect>& blocks, int y, bool up) {
    // Repeats until a whole pass moves nothing, because stepping past one block can land inside an
    // overlapping one. Example going down with blocks 0–49 and 40–99 and y 45: the first block
    // moves y to 50, the second to 100, and the next pass moves nothing. A y on a block's top does
    // not count as cutting it.
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& block : blocks) {
            if (block.top() < y && y <= block.bottom()) {
                y = up ? block.top() : block.bottom() + 1;
                moved = true;
            }
        }
    }
    return y;
}

}  // namespace

// The dialog has no visible title text but carries one for screen readers. Clicking outside it
// does not dismiss it. The consumer must exist before the refresh at the end, which reads through
// it.
AutoHoursAdjustDialog::AutoHoursAdjustDialog(QWidget* parent) : ui::Dialog(QString(), parent) {
    setAccessibleName(kTitle);
    setBarrierDismissible(false);
    setMaximumDialogWidth(kMaxWidth);
    contentLayout()->setSpacing(0);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    contentLayout()->addWidget(buildHeader());
    contentLayout()->addWidget(new ui::Divider(this));
    // As tall as the body up to the dialog's limit, on the dialog's own colour.
    body_ = new ui::FittingScrollArea(this);
    // The built body becomes the scroll area's page.
    ui::makeScrollPage(body_, buildBody());
    contentLayout()->addWidget(body_, 1);
    contentLayout()->addWidget(new ui::Divider(this));
    contentLayout()->addWidget(buildFooter());
    refresh();
}

void AutoHoursAdjustDialog::changeEvent(QEvent* event) {
    ui::Dialog::changeEvent(event);
    // A palette change reruns refresh so the glyph icons take the new colours. The apply_ check
    // skips changes that arrive before the footer, built last, exists.
    if (event->type() == QEvent::PaletteChange && apply_)
        refresh();
}

QSize AutoHoursAdjustDialog::sizeHint() const {
    // The dialog always asks for the full width, while the height comes from the base dialog.
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

QCoro::Task<> AutoHoursAdjustDialog::show(QWidget* context) {
    // A fresh dialog is created for each call.
    auto shown = ui::showDialog(context, new AutoHoursAdjustDialog);
    co_await shown;
}

AutoHoursAdjustNotifier& AutoHoursAdjustDialog::notifier() const {
    // Every handler reaches the notifier through this. It reads rather than watches, so calling it
    // subscribes nothing.
    return consumer_->read(autoHoursAdjustNotifierProvider.notifier);
}

QWidget* AutoHoursAdjustDialog::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 12);
    row->setSpacing(8);
    row->addWidget(new GlyphLabel(ui::icons::tune, 22, glyph_colors::accent, header));
    auto* title = new QLabel(kTitle, header);
    ui::setTextRole(title, ui::TextRole::Title);
    row->addWidget(title, 1);
    close_ = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), header);
    // Close goes through dismiss like cancel does, and refresh disables both while work is
    // running.
    connect(close_, &QToolButton::clicked, this, [this] { dismiss(); });
    row->addWidget(close_);
    return header;
}

QWidget* AutoHoursAdjustDialog::buildBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 16, 8, 16);
    column->setSpacing(8);
    // Adds 12 px between blocks on top of the layout's 8 px spacing.
    const auto gap = [column] { column->addSpacing(12); };

    column->addWidget(blockLabel(QStringLiteral("학기"), body));
    auto* semesters = new QHBoxLayout;
    semester1_ = choiceChip(QStringLiteral("1학기"), body);
    semester2_ = choiceChip(QStringLiteral("2학기"), body);
    // The chips are checkable, so a click toggles one itself. The refresh right after resets every
    // chip from the state, so clicking the checked semester leaves it checked.
    connect(semester1_, &QAbstractButton::clicked, this, [this] {
        notifier().setSemester(1);
        refresh();
    });
    connect(semester2_, &QAbstractButton::clicked, this, [this] {
        notifier().setSemester(2);
        refresh();
    });
    semesters->addWidget(semester1_);
    semesters->addWidget(semester2_);
    semesters->addStretch(1);
    column->addLayout(semesters);
    gap();

    column->addWidget(blockLabel(QStringLiteral("조절 방식"), body));
    auto* modes = new QHBoxLayout;
    spread_ = choiceChip(QStringLiteral("학기 중 고르게"), body);
    endTerm_ = choiceChip(QStringLiteral("학기말 집중"), body);
    connect(spread_, &QAbstractButton::clicked, this, [this] {
        notifier().setMode(AutoAdjustMode::spread);
        refresh();
    });
    connect(endTerm_, &QAbstractButton::clicked, this, [this] {
        notifier().setMode(AutoAdjustMode::endTerm);
        refresh();
    });
    modes->addWidget(spread_);
    modes->addWidget(endTerm_);
    modes->addStretch(1);
    column->addLayout(modes);
    gap();

    column->addWidget(blockLabel(QStringLiteral("적용 기간"), body));
    rangeDescription_ = blockDescription(QString(), body);
    column->addWidget(rangeDescription_);
    auto* fields = new QHBoxLayout;
    fields->setSpacing(8);
    // Builds a caption above an outlined button and makes the button its buddy. Only buildBody
    // calls it, which makes capturing by reference sound here. The icon colour is taken once, at
    // build time.
    const auto dateField = [&](const QString& name) {
        auto* field = new QPushButton(body);
        field->setProperty("variant", QStringLiteral("outlined"));
        field->setAccessibleName(name);
        field->setIcon(
            ui::glyphIcon(ui::icons::calendarToday, AppColorsContext::colors(this).textSecondary, 16));
        auto* box = new QVBoxLayout;
        box->setSpacing(4);
        auto* caption = new QLabel(name, body);
        ui::setTextRole(caption, ui::TextRole::Caption);
        ui::setTextColor(caption, ui::TextColor::Secondary);
        caption->setBuddy(field);
        box->addWidget(caption);
        box->addWidget(field);
        fields->addLayout(box, 1);
        return field;
    };
    start_ = dateField(QStringLiteral("시작"));
    end_ = dateField(QStringLiteral("종료"));
    // The end field takes no focus and refresh keeps it disabled; it only shows the end date from
    // the state.
    end_->setFocusPolicy(Qt::NoFocus);  // the end is always the semester's last day
    connect(start_, &QPushButton::clicked, this, [this] { pickStart(); });
    column->addLayout(fields);
    holidayNotice_ = new ToneLabel(QString(), &AppColorsExtension::warning, body);
    holidayNotice_->setWordWrap(true);
    ui::setTextRole(holidayNotice_, ui::TextRole::BodySmall);
    column->addWidget(holidayNotice_);
    gap();

    column->addWidget(blockLabel(QStringLiteral("수정금지 과목"), body));
    column->addWidget(blockDescription(QStringLiteral("체크한 과목은 늘리지도, 줄이지도 않아요."), body));
    subjectChips_ = new QWidget(body);
    subjectFlow_ = new ui::FlowLayout(subjectChips_);
    subjectFlow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(subjectChips_);
    noSubjects_ = blockDescription(QString(), body);
    column->addWidget(noSubjects_);
    gap();

    auto* generateRow = new QHBoxLayout;
    generateRow->setSpacing(12);
    generate_ = new QPushButton(QStringLiteral("미리보기 생성"), body);
    generate_->setProperty("variant", QStringLiteral("filled"));
    generateBusy_ = new ui::BusyIndicator(generate_, 16);
    connect(generate_, &QPushButton::clicked, this, [this] { generate(); });
    generateRow->addWidget(generate_);
    staleNote_ = new ToneLabel(QString(), &AppColorsExtension::warning, body);
    staleNote_->setWordWrap(true);
    ui::setTextRole(staleNote_, ui::TextRole::BodySmall);
    generateRow->addWidget(staleNote_, 1);
    column->addLayout(generateRow);

    // The error banner's tone never changes; it has a 0.12 fill and a 0.60 border.
    errorBanner_ = new AdjustBanner(&AppColorsExtension::error, 0.12, 0.60, body);
    errorBanner_->setTone(&AppColorsExtension::error, ui::icons::errorOutline);
    column->addWidget(errorBanner_);
    // Starts peach, and refresh switches it to mint after a clean apply.
    applyBanner_ = new AdjustBanner(&AppColorsExtension::pastelPeach, 0.18, 0.0, body);
    revert_ = new QPushButton(kRevertText, applyBanner_);
    revert_->setProperty("variant", QStringLiteral("outlined"));
    revert_->setIcon(ui::glyphIcon(hours_icons::undo, AppColorsContext::colors(this).textSecondary, 16));
    revert_->setAccessibleName(kRevertText);
    revertBusy_ = new ui::BusyIndicator(revert_, 16);
    connect(revert_, &QPushButton::clicked, this, [this] { onRevert(); });
    applyBanner_->addTrailing(revert_);
    column->addWidget(applyBanner_);
    revertBanner_ = new AdjustBanner(&AppColorsExtension::pastelBlue, 0.18, 0.0, body);
    revertBanner_->setTone(&AppColorsExtension::pastelBlue, hours_icons::undo);
    column->addWidget(revertBanner_);

    // Left empty here; refresh fills it when there is a preview to show.
    previewSlot_ = new QVBoxLayout;
    previewSlot_->setSpacing(12);
    column->addLayout(previewSlot_);
    // The stretch keeps the blocks at the top when the body is taller than they are.
    column->addStretch(1);
    return body;
}

QWidget* AutoHoursAdjustDialog::buildFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 12, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    cancel_ = new QPushButton(QStringLiteral("취소"), footer);
    cancel_->setProperty("variant", QStringLiteral("outlined"));
    connect(cancel_, &QPushButton::clicked, this, [this] { dismiss(); });
    row->addWidget(cancel_);
    apply_ = new QPushButton(QStringLiteral("적용"), footer);
    apply_->setProperty("variant", QStringLiteral("filled"));
    applyBusy_ = new ui::BusyIndicator(apply_, 16);
    connect(apply_, &QPushButton::clicked, this, [this] { onApply(); });
    row->addWidget(apply_);
    return footer;
}

void AutoHoursAdjustDialog::showEvent(QShowEvent* event) {
    ui::Dialog::showEvent(event);
    // Margins and maximum height are fitted to the parent window each time the dialog is shown,
    // before initialisation from context is queued.
    fitToWindow();
    scheduleInit();
}

void AutoHoursAdjustDialog::fitToWindow() {
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    if (!window)
        return;
    // A window 600 px wide or less gets 12 px margins and a cap of 92% of its height, e.g. 736 for
    // an 800 px window. A wider one gets 24 px margins and a cap of kMaxWidth.
    const bool narrow = window->width() <= 600;
    if (narrow) {
        setWindowMargins(QMargins(12, 12, 12, 12));
        setMaximumHeight(qRound(window->height() * 0.92));
    } else {
        setWindowMargins(QMargins(24, 24, 24, 24));
        setMaximumHeight(kMaxWidth);
    }
}

void AutoHoursAdjustDialog::scheduleInit() {
    // The flag merges calls made before the timer fires into one init. The zero-delay timer runs
    // after the current event, and the init is skipped if the dialog was hidden by then.
    if (initScheduled_)
        return;
    initScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        initScheduled_ = false;
        if (isVisible())
            notifier().initFromContext();
    });
}

void AutoHoursAdjustDialog::refresh() {
    const AutoHoursAdjustState state = consumer_->watch(autoHoursAdjustNotifierProvider);
    const QStringList candidates = consumer_->watch(autoHoursAdjustCandidateSubjectsProvider);
    const bool settingsLoaded = consumer_->watch(semesterSettingsProvider).currentValue().has_value();
    // Initialises again once settings are loaded if the date range is still incomplete, e.g. when
    // the settings arrived after the first init.
    if (settingsLoaded && (!state.adjustStart || !state.adjustEnd) && isVisible())
        scheduleInit();

    const bool busy = state.busy();
    // A focused control about to be disabled would hand the focus down the body, which scrolls after it
    // (half of the heading above left in view): while busy the dialog itself holds the focus.
    if (busy && body_->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    // Generating needs a semester and both dates. Applying needs a preview that has changes, is
    // not stale, and has not been applied yet, with no apply or revert running.
    const bool canGenerate = state.semester && state.adjustStart && state.adjustEnd && !busy;
    const bool canApply = state.preview && !state.preview->changes.isEmpty() && !state.stale &&
                          !state.applying && !state.reverting && !state.applyResult;

    setEscapeDismisses(!busy);
    close_->setEnabled(!busy);
    close_->setToolTip(busy ? QStringLiteral("진행 중에는 닫을 수 없어요") : QStringLiteral("닫기"));
    close_->setAccessibleName(close_->toolTip());

    semester1_->setChecked(state.semester == 1);
    semester2_->setChecked(state.semester == 2);
    spread_->setChecked(state.mode == AutoAdjustMode::spread);
    endTerm_->setChecked(state.mode == AutoAdjustMode::endTerm);
    for (ui::Chip* chip : {semester1_, semester2_, spread_, endTerm_})
        chip->setEnabled(!busy);

    rangeDescription_->setText(
        state.mode == AutoAdjustMode::spread
            ? QStringLiteral("학기 전체(%1 ~ %2)에 자동 분산되어요.")
                  .arg(shortDate(state.adjustStart), shortDate(state.adjustEnd))
            : QStringLiteral("시작일부터 학기말(%1)까지 집중되어요.").arg(shortDate(state.adjustEnd)));
    start_->setText(fieldDate(state.adjustStart));
    end_->setText(fieldDate(state.adjustEnd));
    // The start date can be picked only in the end-term mode; the spread mode covers the whole
    // semester.
    start_->setEnabled(state.mode == AutoAdjustMode::endTerm && !busy);
    end_->setEnabled(false);
    // Beyond the built-in holiday table the adjuster would take unknown public holidays for school days.
    QStringList notices;
    // Collects the notice for the start year and for the end year, dropping duplicates, so a range
    // within one year gives one notice.
    for (const std::optional<QDate>& day : {state.adjustStart, state.adjustEnd}) {
        if (!day)
            continue;
        if (const std::optional<QString> notice = holidayTableNotice(day->year());
            notice && !notices.contains(*notice))
            notices.append(*notice);
    }
    showNote(holidayNotice_, notices.join(QLatin1Char('\n')));

    refreshSubjects(candidates, state.lockedSubjects, busy);

    // The glyphs on the filled buttons in their labels' colour, also after the theme changed.
    const QColor onFilled = ui::themeOf(this).colors.onFilledButton;
    apply_->setIcon(ui::glyphIcon(ui::icons::check, onFilled, 16));
    // While generating, the icon is cleared so the busy indicator shows alone; the text stays as
    // it was.
    if (!state.generating) {
        generate_->setText(state.preview ? QStringLiteral("미리보기 다시 생성")
                                         : QStringLiteral("미리보기 생성"));
        generate_->setIcon(ui::glyphIcon(hours_icons::preview, onFilled, 16));
    } else {
        generate_->setIcon(QIcon());
    }
    generateBusy_->setBusy(state.generating, QStringLiteral("생성 중…"));
    generate_->setAccessibleName(state.generating ? QStringLiteral("생성 중…") : generate_->text());
    generate_->setEnabled(canGenerate);
    showNote(staleNote_, state.stale && state.preview ? kStaleNote : QString());

    errorBanner_->showText(state.error.value_or(QString()));

    // The banner shows after a result, or when cells were applied without one, e.g. after an
    // interrupted apply. A result with no skips is clean: mint with a check. Anything else is
    // peach with an info icon.
    const bool showApply = state.applyResult || !state.appliedIds.isEmpty();
    if (showApply) {
        const bool clean = state.applyResult && state.applyResult->skipped == 0;
        applyBanner_->setTone(clean ? &AppColorsExtension::pastelMint : &AppColorsExtension::pastelPeach,
                              clean ? ui::icons::checkCircle : ui::icons::info);
    }
    applyBanner_->showText(showApply ? applyBannerText(state) : QString());
    // Revert shows only when applied cells exist and is enabled unless an apply or revert is
    // running.
    revert_->setVisible(!state.appliedIds.isEmpty());
    revert_->setEnabled(!state.applying && !state.reverting);
    revertBusy_->setBusy(state.reverting, QStringLiteral("되돌리는 중…"));

    revertBanner_->showText(state.revertedCount ? revertBannerText(state.revertKept) : QString());

    std::optional<AutoAdjustPreview> preview;
    // An applied preview is no longer shown.
    if (state.preview && !state.applyResult)
        preview = state.preview;
    // The slot is rebuilt only when the preview differs from the one on screen, so ordinary
    // refreshes keep its widgets and the scroll position.
    if (preview != shownPreview_) {
        // Each taken item's widget and the item itself are deleted, which leaves the slot empty
        // before refilling.
        while (QLayoutItem* item = previewSlot_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        if (preview) {
            QWidget* body = previewSlot_->parentWidget();
            // Shown at once rather than on the layout's next turn, so that it can be scrolled into view.
            for (QWidget* part :
                 {static_cast<QWidget*>(new ui::Divider(body)),
                  static_cast<QWidget*>(new AutoHoursAdjustPreviewSection(*preview, 50, body))}) {
                previewSlot_->addWidget(part);
                part->show();
            }
        }
        shownPreview_ = std::move(preview);
        // The dialog takes the body's new height (up to its limit) rather than keeping the one it opened at.
        body_->updateGeometry();
    }

    // After an apply, cancel becomes a close button, since nothing is left to cancel.
    cancel_->setText(state.applyResult ? QStringLiteral("닫기") : QStringLiteral("취소"));
    cancel_->setAccessibleName(cancel_->text());
    cancel_->setEnabled(!busy);
    apply_->setEnabled(canApply);
    applyBusy_->setBusy(state.applying, QStringLiteral("적용 중…"));
}

void AutoHoursAdjustDialog::refreshSubjects(const QStringList& candidates, const QSet<QString>& locked,
                                            bool busy) {
    // Chips are rebuilt only when the candidate list changes. Their checked state comes from the
    // locked set by chip text, and their enabled state is reset on every call.
    if (candidates != shownCandidates_) {
        while (QLayoutItem* item = subjectFlow_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const QString& subject : candidates) {
            auto* chip = new ui::Chip(subject, subjectChips_);
            chip->setCheckable(true);
            connect(chip, &QAbstractButton::clicked, this, [this, subject] {
                notifier().toggleLockedSubject(subject);
                refresh();
            });
            subjectFlow_->addWidget(chip);
        }
        shownCandidates_ = candidates;
    }
    // With no candidates, the chip area hides and the note about missing subjects shows in its
    // place.
    subjectChips_->setVisible(!candidates.isEmpty());
    showNote(noSubjects_, candidates.isEmpty() ? kNoSubjects : QString());
    for (ui::Chip* chip : subjectChips_->findChildren<ui::Chip*>()) {
        chip->setChecked(locked.contains(chip->text()));
        chip->setEnabled(!busy);
    }
}

// The result of an apply, with its take-back, may lie below the part of the body shown: it is scrolled
// into view at once, so that a click meant for the take-back does not land on "닫기".
void AutoHoursAdjustDialog::revealApplyOutcome() {
    // Refreshes first so the banners match the state after the apply before their visibility is
    // checked.
    refresh();
    // Falls back to the error banner when the apply banner is hidden.
    revealInBody(applyBanner_->isVisibleTo(body_->widget()) ? applyBanner_ : errorBanner_);
}

// A new preview stands below the choices: its changes (or the note that there are none) with their title
// come into view at once, or the reason it failed.
void AutoHoursAdjustDialog::revealPreview() {
    refresh();
    // Finds the preview section that refresh put into the slot, if there is one.
    const auto* preview = body_->widget()->findChild<AutoHoursAdjustPreviewSection*>();
    revealInBody(preview ? preview->changes() : errorBanner_);
}

void AutoHoursAdjustDialog::revealInBody(QWidget* target) {
    // Does nothing when the target is hidden, e.g. when neither a preview nor an error is shown.
    if (!target->isVisibleTo(body_->widget()))
        return;
    // Laid out now rather than on a later turn, so that the target is where it will be shown.
    QWidget* content = body_->widget();
    // Drops any minimum height left by an earlier reveal before measuring.
    content->setMinimumHeight(0);
    content->layout()->activate();
    const int width = body_->viewport()->width();
    const int height =
        content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    // The content is at least as tall as the viewport, so the target's position is measured in its
    // final layout.
    content->resize(width, std::max(height, body_->viewport()->height()));
    body_->ensureWidgetVisible(target, 0, 12);

    // The body's top edge falls between two blocks rather than through a heading or a row: above the one
    // it would cut while the target stays in view, else below it, with room left under the body's end when
    // the body would not scroll that far.
    QList<QRect> blocks;
    collectBlocks(content->layout(), content, blocks);
    QScrollBar* scroll = body_->verticalScrollBar();
    // Moves up to the nearest edge that cuts no block.
    const int above = topBetweenBlocks(blocks, scroll->value(), true);
    const int targetBottom = target->mapTo(content, QPoint(0, target->height())).y();
    // Keeps that upper edge if the target's bottom still fits in the viewport from it. For a 400
    // px viewport, an edge at 300 and a target bottom at 650, 650 ≤ 700, so the top is 300.
    // Otherwise it moves down past the cut block.
    const int top = targetBottom <= above + body_->viewport()->height()
                        ? above
                        : topBetweenBlocks(blocks, scroll->value(), false);
    // When the chosen top lies past the scroll range, the content grows so the top can be reached.
    // A top of 900 with a 400 px viewport sets a minimum height of 1300.
    if (top > scroll->maximum()) {
        content->setMinimumHeight(top + body_->viewport()->height());
        content->resize(width, content->minimumHeight());
    }
    scroll->setValue(top);
}

QCoro::Task<> AutoHoursAdjustDialog::pickStart() {
    const AutoHoursAdjustState state = notifier().state();
    // Checks the mode and busy state again from the notifier, since they may have changed since
    // the button was last refreshed.
    if (state.mode != AutoAdjustMode::endTerm || state.busy())
        co_return;
    QPointer<AutoHoursAdjustDialog> self(this);
    // The picker opens on the current start date, or today when none is set.
    auto picking =
        ui::pickDate(this, state.adjustStart.value_or(Clock::current().today()), QStringLiteral("시작"));
    const std::optional<QDate> picked = co_await picking;
    // Stops if the dialog was destroyed during the picker or no date was picked.
    if (!self || !picked)
        co_return;
    notifier().setAdjustStart(*picked);
}

QCoro::Task<> AutoHoursAdjustDialog::generate() {
    QPointer<AutoHoursAdjustDialog> self(this);
    auto generating = notifier().generatePreview();
    co_await generating;
    // The dialog may be gone after the await; the QPointer turns that into an early return.
    if (!self)
        co_return;
    revealPreview();
}

QCoro::Task<> AutoHoursAdjustDialog::onApply() {
    QPointer<AutoHoursAdjustDialog> self(this);
    // The demo guard can block the write before anything is asked.
    if (DemoGuard::blockWrite(this, consumer_->container()))
        co_return;
    const AutoHoursAdjustState state = notifier().state();
    if (!state.preview || state.preview->changes.isEmpty())
        co_return;
    // Counts every change and those dated before today; the confirmation mentions past cells only
    // when there is at least one.
    const qsizetype n = state.preview->changes.size();
    const QDate today = Clock::current().today();
    const auto past =
        std::count_if(state.preview->changes.cbegin(), state.preview->changes.cend(),
                      [&today](const AutoAdjustCellChange& change) { return change.date < today; });
    QString message = QStringLiteral("미리보기에 나온 %1칸의 과목이 바뀌어요.").arg(n);
    if (past >= 1)
        message += QStringLiteral("\n(오늘보다 지난 날짜 %1칸 포함)").arg(past);
    message +=
        QStringLiteral("\n\n적용한 뒤에도 이 창을 닫기 전에는 [되돌리기]로 한 번에 원래대로 돌릴 수 있어요.");
    auto asking = ui::confirm(this, {.title = QStringLiteral("수업일지 %1칸을 바꿀까요?").arg(n),
                                     .message = message,
                                     .confirmText = QStringLiteral("적용"),
                                     .cancelText = QStringLiteral("취소")});
    const bool confirmed = co_await asking;
    if (!self || !confirmed)
        co_return;
    auto applying = notifier().apply();
    co_await applying;
    if (!self)
        co_return;
    revealApplyOutcome();
    const AutoHoursAdjustState after = notifier().state();
    // No message bar after a failed apply or one with no result; the banner revealed above
    // explains instead.
    if (!after.applyResult || after.error)
        co_return;
    const QString text = after.applyResult->skipped > 0
                             ? QStringLiteral("%1건 적용, %2건 충돌로 건너뜀")
                                   .arg(after.applyResult->saved)
                                   .arg(after.applyResult->skipped)
                             : QStringLiteral("%1건 적용 완료").arg(after.applyResult->saved);
    // The current bar is hidden first, so the new one replaces it.
    ui::MessageBar::hideCurrent(this);
    ui::MessageBar::show(this, {.text = text, .kind = ui::MessageKind::Success, .durationMs = 3000});
}

QCoro::Task<> AutoHoursAdjustDialog::onRevert() {
    QPointer<AutoHoursAdjustDialog> self(this);
    if (DemoGuard::blockWrite(this, consumer_->container()))
        co_return;
    auto reverting = notifier().revert();
    co_await reverting;
    if (!self)
        co_return;
    const AutoHoursAdjustState after = notifier().state();
    // The success bar appears only when some cells were reverted and no error was recorded.
    if (!after.revertedCount || after.error)
        co_return;
    ui::MessageBar::hideCurrent(this);
    ui::MessageBar::show(this, {.text = kReverted, .kind = ui::MessageKind::Success, .durationMs = 3000});
}

}  // namespace quillory
