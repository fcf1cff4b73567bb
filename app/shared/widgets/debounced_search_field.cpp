#include "app/shared/widgets/debounced_search_field.h"

#include "platform/ui/icons.h"
#include "platform/ui/text_field.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace quillory {

DebouncedSearchField::DebouncedSearchField(const QString& placeholder, const QString& initialText,
                                           Search search, QWidget* parent)
    : QWidget(parent), search_(std::move(search)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    field_ = new ui::TextField(QString(), placeholder, this);
    field_->setLeadingIcon(ui::icons::search, 18);
    field_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    field_->setText(initialText);
    row->addWidget(field_, 1);
    clear_ = new ui::IconButton(ui::icons::close, QStringLiteral("검색어 지우기"), this);
    clear_->setGlyphSize(18);
    row->addWidget(clear_);

    timer_.setSingleShot(true);
    timer_.setInterval(kDebounceMs);
    connect(&timer_, &QTimer::timeout, this, [this] { search_(carried_); });
    // Every change of what the box shows: typing, a syllable's steps, and a composition's end that
    // changes no committed text.
    connect(field_, &ui::TextField::shownTextChanged, this, [this](const QString& shown) {
        clear_->setVisible(!shown.isEmpty());
        onChanged();
    });
    connect(clear_, &QAbstractButton::clicked, this, &DebouncedSearchField::clear);
    clear_->setVisible(!field_->shownText().isEmpty());
}

void DebouncedSearchField::onChanged() {
    if (field_->isComposing())
        return;
    carried_ = field_->text();
    timer_.start();
}

void DebouncedSearchField::clear() {
    {
        // Emptied here, not by typing: no wait starts, and one still running is cancelled.
        const QSignalBlocker quiet(field_);
        field_->commitComposition();
        field_->setText(QString());
    }
    timer_.stop();
    search_(QString());
    clear_->hide();
}

}  // namespace quillory
