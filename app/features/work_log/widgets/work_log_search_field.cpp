/*
 * Binds a text field to the stored work-log search query. It reads the query once at construction,
 * then writes typed text back through a single-shot timer that restarts on each committed edit.
 * Only the timer's timeout and the clear button write to the provider, and the clear button's
 * visibility follows the shown text, including text still being composed.
 */
#include "app/features/work_log/widgets/work_log_search_field.h"

#include "app/features/work_log/providers/work_log_providers.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_field.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace quillory {

WorkLogSearchField::WorkLogSearchField(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new GlyphLabel(ui::icons::search, 18, glyph_colors::secondary, this));
    field_ = new ui::TextField(QString(), QStringLiteral("제목/본문 검색"), this);
    // Turns off prediction and auto-capitals, which could otherwise commit or change text the user
    // has not typed.
    field_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    field_->setText(container_.read(workLogSearchQueryProvider));
    row->addWidget(field_, 1);
    clear_ = new ui::IconButton(ui::icons::close, QStringLiteral("검색어 지우기"), this);
    clear_->setGlyphSize(16);
    row->addWidget(clear_);
    // Set from the text read back from the provider, so the button is shown at once when a stored
    // query is restored.
    clear_->setVisible(!field_->text().isEmpty());

    // The timer is a member, so its destruction along with the widget stops any search still
    // waiting.
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this,
            [this] { container_.read(workLogSearchQueryProvider.notifier).setState(field_->text()); });
    connect(field_->edit(), &QLineEdit::textChanged, this, &WorkLogSearchField::onChanged);
    connect(field_, &ui::TextField::shownTextChanged, this,
            [this](const QString& shown) { clear_->setVisible(!shown.isEmpty()); });
    connect(clear_, &QToolButton::clicked, this, &WorkLogSearchField::clear);
}

void WorkLogSearchField::onChanged() {
    // A change made while composing is skipped, so half-formed syllables never start a search.
    if (field_->isComposing())
        return;
    // Restarting the single-shot timer pushes the write back by 300 ms on every edit, so only the
    // last edit is stored.
    debounce_.start();
}

void WorkLogSearchField::clear() {
    // Stops a search still waiting, so the old text cannot be stored after the box is emptied.
    debounce_.stop();
    field_->edit()->clear();
    // Clearing the edit emits textChanged, which runs onChanged and restarts the timer; this
    // second stop cancels that restart.
    debounce_.stop();  // clearing is a change too
    // The empty query is stored at once rather than after the delay.
    container_.read(workLogSearchQueryProvider.notifier).setState(QString());
    clear_->hide();
}

}  // namespace quillory
