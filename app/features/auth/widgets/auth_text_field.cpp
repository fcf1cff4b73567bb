/*
 * Wraps a ui::TextField with a label above and a hidden error label below, all set up from
 * Options. Enter either emits submitted or ends any composition and moves focus on. validate()
 * runs the Options validator on the committed text and copies the result into the error label, the
 * field's error state and the edit's accessible description, so all three always agree.
 */
#include "app/features/auth/widgets/auth_text_field.h"

#include "platform/ui/plain_text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kIconSize = 22;

}  // namespace

AuthTextField::AuthTextField(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* label = new QLabel(options_.label, this);
    ui::setTextRole(label, ui::TextRole::Label);
    ui::setTextColor(label, ui::TextColor::Secondary);
    layout->addWidget(label);

    field_ = new ui::TextField(QString(), options_.hint, this);
    QLineEdit* line = field_->edit();
    // The label becomes the buddy of the line edit, so the label's mnemonic moves focus into the
    // edit.
    label->setBuddy(line);
    line->setAccessibleName(options_.label);
    ui::setTextRole(line, ui::TextRole::BodyLarge);
    // Predictive text and auto-uppercase are always off; the sensitive-data and hidden-text hints
    // are added only for obscured fields.
    line->setInputMethodHints(
        Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase |
        (options_.obscureText ? Qt::ImhSensitiveData | Qt::ImhHiddenText : Qt::ImhNone));
    if (options_.obscureText)
        line->setEchoMode(QLineEdit::Password);
    // An icon code of 0 means the field has no leading icon.
    if (options_.icon != 0)
        field_->setLeadingIcon(options_.icon, kIconSize);
    layout->addWidget(field_);
    // With the field as focus proxy, giving focus to this widget puts it in the text field.
    setFocusProxy(field_);

    error_ = ui::plainLabel(QString(), this);
    ui::setTextRole(error_, ui::TextRole::BodySmall);
    ui::setTextColor(error_, ui::TextColor::Error);
    error_->setWordWrap(true);
    error_->hide();
    layout->addWidget(error_);

    connect(line, &QLineEdit::returnPressed, this, [this] {
        if (options_.enterAction == EnterAction::done) {
            emit submitted();
        } else {
            // Any syllable still being composed is ended before focus moves to the next child in
            // tab order.
            field_->commitComposition();
            focusNextChild();
        }
    });
}

QString AuthTextField::finishedText() {
    field_->commitComposition();
    return field_->text();
}

void AuthTextField::setText(const QString& text) {
    field_->setText(text);
}

bool AuthTextField::validate() {
    const QString text = finishedText();
    // Without a validator there is no message, so the field passes and any earlier error is
    // cleared.
    const std::optional<QString> message = options_.validator ? options_.validator(text) : std::nullopt;
    showError(message);
    return !message;
}

QString AuthTextField::errorText() const {
    // Empty while no check has failed, even if the label still holds text.
    return error_->isHidden() ? QString() : error_->text();
}

QLineEdit* AuthTextField::edit() const {
    return field_->edit();
}

void AuthTextField::showError(const std::optional<QString>& message) {
    error_->setText(message.value_or(QString()));
    // The error line is visible exactly when there is a message, and the field's error state
    // follows the same test.
    error_->setVisible(message.has_value());
    field_->setError(message.has_value());
    field_->edit()->setAccessibleDescription(message.value_or(QString()));
}

}  // namespace quillory
