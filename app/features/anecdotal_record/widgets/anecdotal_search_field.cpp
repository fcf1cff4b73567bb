/*
 * Keeps the search provider in step with the field after a pause: each change of the shown text
 * sets the clear button's visibility and, unless a syllable is being composed, copies the
 * committed text and restarts a single-shot timer whose timeout writes that copy to the provider.
 * clear() empties field and provider directly.
 */
#include "app/features/anecdotal_record/widgets/anecdotal_search_field.h"

#include "app/features/anecdotal_record/providers/anecdotal_record_providers.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_field.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace quillory {

AnecdotalSearchField::AnecdotalSearchField(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    field_ = new ui::TextField(QString(), QStringLiteral("기록 내용 검색"), this);
    field_->setLeadingIcon(ui::icons::search, 18);
    field_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    field_->setText(container_.read(anecdotalSearchQueryProvider));
    row->addWidget(field_, 1);
    clear_ = new ui::IconButton(ui::icons::close, QStringLiteral("검색어 지우기"), this);
    clear_->setGlyphSize(18);
    row->addWidget(clear_);

    timer_.setSingleShot(true);
    timer_.setInterval(kDebounceMs);
    connect(&timer_, &QTimer::timeout, this,
            [this] { container_.read(anecdotalSearchQueryProvider.notifier).setState(carried_); });
    // Every change of what the field shows: typing, a syllable's steps, and a composition's end that
    // changes no committed text.
    connect(field_, &ui::TextField::shownTextChanged, this, [this](const QString& shown) {
        clear_->setVisible(!shown.isEmpty());
        onChanged();
    });
    connect(clear_, &QAbstractButton::clicked, this, &AnecdotalSearchField::clear);
    clear_->setVisible(!field_->shownText().isEmpty());
}

void AnecdotalSearchField::onChanged() {
    // During composition the timer is neither restarted nor stopped.
    if (field_->isComposing())
        return;
    carried_ = field_->text();
    timer_.start();
}

void AnecdotalSearchField::clear() {
    {
        // Emptied here, not by typing: no wait starts, and one still running is cancelled.
        const QSignalBlocker quiet(field_);
        field_->commitComposition();
        field_->setText(QString());
    }
    timer_.stop();
    container_.read(anecdotalSearchQueryProvider.notifier).setState(QString());
    clear_->hide();
}

}  // namespace quillory
