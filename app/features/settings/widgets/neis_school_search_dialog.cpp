/*
 * Searches the school register as the user types and closes with the school whose tile is tapped.
 * A change in the field stops the single-shot timer and bumps `generation_`; when the timer fires,
 * `search` runs with its own generation number, and its reply is applied only if that number is
 * still the latest. `showResults` picks one of four stacked pages from `loading_`, `error_`,
 * `results_` and the field text. A tapped tile finishes the dialog with the school wrapped in a
 * QVariant, and `show` unwraps it.
 */
#include "app/features/settings/widgets/neis_school_search_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/repositories/neis_exception.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/features/settings/widgets/school_tile.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/spinner.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Returned as the size hint: a preferred size of 480 by 600 pixels.
constexpr QSize kMaxSize(480, 600);

// The values double as stack indices, so they must keep the order in which the constructor inserts
// the pages.
enum Page { spinnerPage, errorPage, listPage, messagePage };

// Without a key the repository sends nothing and says where the key is entered.
QCoro::Task<QList<NeisSchool>> findSchools(QString query) {
    // The key is read again on each search, so a key saved while the dialog is open is used by the
    // next search.
    auto& container = state::ProviderScope::container();
    const std::optional<QString> key = container.read(neisKeyStoreProvider)->getNeisApiKey();
    const auto neis = container.read(neisRepositoryProvider);
    auto found = neis->searchSchools(key.value_or(QString()), query);
    co_return co_await found;
}

}  // namespace

// Any result that does not hold a NeisSchool yields nullopt, as when the dialog is closed without
// a pick.
QCoro::Task<std::optional<NeisSchool>> NeisSchoolSearchDialog::show(QWidget* context) {
    auto shown = ui::showDialog(context, new NeisSchoolSearchDialog);
    const QVariant result = co_await shown;
    if (!result.canConvert<NeisSchool>())
        co_return std::nullopt;
    co_return result.value<NeisSchool>();
}

NeisSchoolSearchDialog::NeisSchoolSearchDialog(QWidget* parent) : ui::Dialog(QString(), parent) {
    setAccessibleName(QStringLiteral("학교 검색"));
    const auto& colors = AppColorsContext::colors(this);

    // Made first, so the field is what takes the focus when the dialog opens.
    field_ = new ui::TextField(QString(), QStringLiteral("학교명을 입력해주세요 (예: 서울개봉초)"), this);
    field_->edit()->setAccessibleName(QStringLiteral("학교명"));
    field_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    field_->setLeadingIcon(ui::icons::search, 20);
    // Lets `eventFilter` see input-method events, which carry syllables still being composed that
    // `textEdited` does not report.
    field_->edit()->installEventFilter(this);
    // Passing `isComposing` means an edit made mid-composition stops the timer but does not
    // restart it.
    connect(field_, &ui::TextField::textEdited, this,
            [this](const QString& text) { onChanged(text, field_->isComposing()); });
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(ui::glyphIcon(ui::icons::school, colors.accent, 22).pixmap(22, 22));
    header->addWidget(icon);
    auto* title = new QLabel(QStringLiteral("학교 검색"), this);
    ui::setTextRole(title, ui::TextRole::Subtitle);
    header->addWidget(title, 1);
    auto* close = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), this);
    connect(close, &QToolButton::clicked, this, &Dialog::dismiss);
    header->addWidget(close);
    contentLayout()->addLayout(header);

    contentLayout()->addWidget(field_);

    area_ = new QStackedWidget(this);
    area_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* spinnerBox = new QWidget(area_);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    spinnerLayout->addWidget(new ui::Spinner(28, spinnerBox), 0, Qt::AlignCenter);
    area_->insertWidget(spinnerPage, spinnerBox);

    auto* errorBox = new QWidget(area_);
    auto* errorLayout = new QVBoxLayout(errorBox);
    errorLayout->addStretch(1);
    auto* errorIcon = new QLabel(errorBox);
    errorIcon->setPixmap(ui::glyphIcon(ui::icons::errorOutline, colors.error, 36).pixmap(36, 36));
    errorLayout->addWidget(errorIcon, 0, Qt::AlignHCenter);
    errorText_ = ui::plainLabel(QString(), errorBox);
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignCenter);
    ui::setTextColor(errorText_, ui::TextColor::Secondary);
    errorLayout->addWidget(errorText_);
    errorLayout->addStretch(1);
    area_->insertWidget(errorPage, errorBox);

    auto* listBox = new QWidget;
    list_ = new QVBoxLayout(listBox);
    list_->setContentsMargins(0, 0, 4, 0);
    list_->setSpacing(8);
    // The trailing stretch keeps the tiles at the top, and `setSchools` relies on it staying the
    // last item of the layout.
    list_->addStretch(1);
    area_->insertWidget(listPage, ui::scrollPage(listBox, area_));

    message_ = new QLabel(area_);
    message_->setAlignment(Qt::AlignCenter);
    ui::setTextColor(message_, ui::TextColor::Secondary);
    area_->insertWidget(messagePage, message_);

    contentLayout()->addWidget(area_, 1);

    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    // The timer searches the trimmed text as it is when the timer fires, not as it was when the
    // change happened.
    connect(&debounce_, &QTimer::timeout, this, [this] { search(field_->text().trimmed()); });
    // Stops a pending search once the dialog has closed.
    connect(this, &Dialog::finished, &debounce_, &QTimer::stop);
    // With the field still empty, this shows the prompt page.
    showResults();
}

QSize NeisSchoolSearchDialog::sizeHint() const {
    return kMaxSize;
}

// A composition update with no committed text counts as a change. Composing is taken to be true
// while a preedit string remains. A cancelled composition has an empty preedit, so it starts the
// timer like a plain edit. Every event still goes on to the base filter.
bool NeisSchoolSearchDialog::eventFilter(QObject* watched, QEvent* event) {
    // A change of the syllable being composed is a change too (it supersedes what was scheduled);
    // a committed text arrives through textEdited.
    if (watched == field_->edit() && event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().isEmpty())
            onChanged(field_->text(), !input->preeditString().isEmpty());
    }
    return ui::Dialog::eventFilter(watched, event);
}

// Bumping the generation supersedes any search in flight. An emptied field clears the results and
// the error at once and schedules nothing. A non-empty text starts the timer only when no syllable
// is being composed; otherwise the earlier results stay on screen until the composition ends.
void NeisSchoolSearchDialog::onChanged(const QString& text, bool composing) {
    debounce_.stop();
    ++generation_;
    // A running search is superseded: its reply will be dropped.
    loading_ = false;
    if (text.trimmed().isEmpty()) {
        setSchools({});
        error_.reset();
    } else if (!composing) {
        debounce_.start();
    }
    showResults();
}

// The search takes a fresh generation number, shows the spinner and clears the old error before
// awaiting. A NeisException supplies its own user message, and any other exception becomes a
// generic message. `repliesAwaited_` is counted back down before the superseded check, so
// superseded replies are counted off too.
QCoro::Task<> NeisSchoolSearchDialog::search(QString query) {
    QPointer<NeisSchoolSearchDialog> self(this);
    const quint64 generation = ++generation_;
    loading_ = true;
    error_.reset();
    showResults();

    QList<NeisSchool> schools;
    std::optional<QString> failure;
    ++repliesAwaited_;
    try {
        auto found = findSchools(query);
        schools = co_await found;
    } catch (const NeisException& error) {
        failure = error.userMessage();
    } catch (...) {
        failure = QStringLiteral("학교 검색 중 오류가 발생했어요");
    }
    // The dialog may have been deleted during the await; the QPointer is then null, and no member
    // may be touched.
    if (!self)
        co_return;
    --repliesAwaited_;
    // A reply is dropped if the dialog has finished or a newer change or search has taken a later
    // generation number.
    if (isFinished() || generation != generation_)
        co_return;
    loading_ = false;
    error_ = failure;
    // A failure empties the list, so the error page never shows stale tiles behind it.
    setSchools(failure ? QList<NeisSchool>() : schools);
    showResults();
}

// Deletes every tile but leaves the stretch, which is the last item. New tiles are inserted just
// before the stretch, in the order they arrive. Each tile captures its school by value, and a pick
// finishes the dialog with that school.
void NeisSchoolSearchDialog::setSchools(const QList<NeisSchool>& schools) {
    results_ = schools;
    while (list_->count() > 1) {
        QLayoutItem* item = list_->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (const NeisSchool& school : schools) {
        auto* tile = new SchoolTile(school, list_->parentWidget());
        connect(tile, &SchoolTile::picked, this, [this, school] { finish(QVariant::fromValue(school)); });
        list_->insertWidget(list_->count() - 1, tile);
    }
}

// Priority runs spinner, then error, then list, then message. The list shows only while the
// trimmed query is non-empty and there are results. For example, a query with no matches gets "검색
// 결과가 없어요", and an empty field gets the prompt.
void NeisSchoolSearchDialog::showResults() {
    const bool hasQuery = !field_->text().trimmed().isEmpty();
    if (loading_) {
        area_->setCurrentIndex(spinnerPage);
    } else if (error_) {
        errorText_->setText(*error_);
        area_->setCurrentIndex(errorPage);
    } else if (hasQuery && !results_.isEmpty()) {
        area_->setCurrentIndex(listPage);
    } else {
        message_->setText(hasQuery ? QStringLiteral("검색 결과가 없어요")
                                   : QStringLiteral("학교명을 입력하면 검색돼요"));
        area_->setCurrentIndex(messagePage);
    }
}

}  // namespace quillory
