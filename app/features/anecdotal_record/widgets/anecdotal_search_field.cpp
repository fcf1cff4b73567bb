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
    connect(field_, &ui::TextField::textEdited, this, &AnecdotalSearchField::onEdited);
    connect(field_, &ui::TextField::shownTextChanged, this,
            [this](const QString& shown) { clear_->setVisible(!shown.isEmpty()); });
    connect(clear_, &QAbstractButton::clicked, this, &AnecdotalSearchField::clear);
    clear_->setVisible(!field_->shownText().isEmpty());
}

void AnecdotalSearchField::onEdited(const QString& text) {
    if (field_->isComposing())
        return;
    carried_ = text;
    timer_.start();
}

void AnecdotalSearchField::clear() {
    // A syllable still being composed goes too; ending it counts as an edit, so stop the wait after.
    field_->commitComposition();
    timer_.stop();
    field_->setText(QString());
    container_.read(anecdotalSearchQueryProvider.notifier).setState(QString());
    clear_->hide();
}

}  // namespace quillory
