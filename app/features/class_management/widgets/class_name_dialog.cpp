/*
 * A dialog that asks for a class name, with a text field limited by code points, an error line and
 * a counter. Cancel closes it with an invalid QVariant. submit checks the text against the
 * existing labels and closes with the normalized name. askClassName shows the dialog and turns its
 * result into an optional string, which is none when the dialog is cancelled.
 */
#include "app/features/class_management/widgets/class_name_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/utils/name_rules.h"
#include "app/features/class_management/widgets/code_point_limit.h"
#include "app/features/class_management/widgets/pastel_button.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

ClassNameDialog::ClassNameDialog(QString initialName, QStringList existingLabels, const QString& title,
                                 const QString& confirmLabel)
    : ui::Dialog(title), initialName_(std::move(initialName)), existingLabels_(std::move(existingLabels)) {
    field_ = new ui::TextField(QStringLiteral("학급 이름"), QStringLiteral("예: Grade 10-A"), this);
    field_->edit()->setObjectName(QStringLiteral("rename-class-field"));
    field_->edit()->setAccessibleName(QStringLiteral("학급 이름"));
    field_->setText(initialName_);
    // The limit counts code points, so a character stored as two UTF-16 units counts once.
    limitCodePoints(field_->edit(), kNameLimit);
    contentLayout()->addWidget(field_);
    auto* notes = new QHBoxLayout;
    error_ = setupLabel({}, ui::TextRole::Caption, ui::TextColor::Error, this);
    error_->setWordWrap(true);
    error_->hide();
    notes->addWidget(error_, 1);
    counter_ = setupLabel({}, ui::TextRole::Caption, ui::TextColor::Tertiary, this);
    counter_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    notes->addWidget(counter_, 0, Qt::AlignRight | Qt::AlignTop);
    contentLayout()->addLayout(notes);

    // The cancel button's invalid QVariant is what askClassName reads as no name.
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    auto* confirm = new PastelButton(confirmLabel, &AppColorsExtension::pastelLavender, this);
    addButtonWidget(confirm);

    // Shows the number of code points typed against kNameLimit, written as "used/limit".
    const auto showCount = [this] {
        counter_->setText(QStringLiteral("%1/%2").arg(codePointCount(field_->text())).arg(kNameLimit));
    };
    showCount();
    connect(field_->edit(), &QLineEdit::textChanged, this, [this, showCount](const QString& text) {
        showCount();
        // Typed text is not lost to a stray tap beside the dialog.
        setBarrierDismissible(text == initialName_);
    });
    connect(confirm, &QPushButton::clicked, this, [this] { submit(); });
    connect(field_->edit(), &QLineEdit::returnPressed, this, [this] { submit(); });
}

void ClassNameDialog::showEvent(QShowEvent* event) {
    ui::Dialog::showEvent(event);
    // Focus moves to the field with the cursor at the end and nothing selected, so typing
    // continues the initial name.
    field_->edit()->setFocus();
    field_->edit()->end(false);
}

void ClassNameDialog::submit() {
    // A syllable still being composed is committed first, so the check sees the whole text.
    field_->commitComposition();
    const QString text = field_->text();
    // When validateClassName returns a message, the dialog stays open with that message shown and
    // the field marked as in error.
    if (const std::optional<QString> problem = validateClassName(text, existingLabels_)) {
        error_->setText(*problem);
        error_->show();
        field_->setError(true);
        return;
    }
    // The dialog's result is the text after normalizeCustomSubject, not the raw field text.
    finish(normalizeCustomSubject(text));
}

QCoro::Task<std::optional<QString>> askClassName(QWidget* context, QString initialName,
                                                 QStringList existingLabels, QString title,
                                                 QString confirmLabel) {
    auto shown = ui::showDialog(
        context, new ClassNameDialog(std::move(initialName), std::move(existingLabels), title, confirmLabel));
    const QVariant result = co_await shown;
    // An invalid result, as the cancel button gives, becomes none.
    if (!result.isValid())
        co_return std::nullopt;
    co_return result.toString();
}

}  // namespace quillory
