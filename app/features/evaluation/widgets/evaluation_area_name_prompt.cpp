/*
 * Asks for an evaluation area name in a dialog with one field, an error line and cancel and save
 * buttons. Saving, by button or Return, trims the name and either shows an error for an empty one
 * or finishes with it; any edit hides the error again. promptEvaluationAreaName shows the dialog
 * and returns the name, or nullopt when it closed without one.
 */
#include "app/features/evaluation/widgets/evaluation_area_name_prompt.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

EvaluationAreaNamePromptDialog::EvaluationAreaNamePromptDialog(const QString& title,
                                                               const QString& initialName, QWidget* parent)
    : ui::Dialog(title, parent) {
    field_ = new ui::TextField(QStringLiteral("영역 이름"), QStringLiteral("예: 말하기, 듣기, 쓰기"), this);
    field_->setText(initialName);
    contentLayout()->addWidget(field_);
    error_ = new QLabel(this);
    error_->setTextFormat(Qt::PlainText);
    ui::setTextRole(error_, ui::TextRole::Caption);
    ui::setTextColor(error_, ui::TextColor::Error);
    error_->hide();
    contentLayout()->addWidget(error_);

    // Cancel closes with an invalid QVariant, which promptEvaluationAreaName turns into nullopt.
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    QPushButton* save = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    save->setStyleSheet(
        pastelButtonSheet(AppColorsContext::colors(this).pastelYellow, AppColorsContext::colors(this)));
    connect(save, &QPushButton::clicked, this, [this] { submit(); });
    connect(field_->edit(), &QLineEdit::returnPressed, this, [this] { submit(); });
    connect(field_, &ui::TextField::shownTextChanged, this, [this] { onEdited(); });
    onEdited();
    field_->edit()->setFocus();
}

QString EvaluationAreaNamePromptDialog::errorText() const {
    return error_->isVisible() || !error_->isHidden() ? error_->text() : QString();
}

void EvaluationAreaNamePromptDialog::onEdited() {
    // Dismissing from outside is allowed only while the shown text is blank after trimming, so
    // typed text is not lost that way.
    setBarrierDismissible(field_->shownText().trimmed().isEmpty());
    if (!error_->isHidden()) {
        error_->hide();
        error_->clear();
        field_->setError(false);
    }
}

void EvaluationAreaNamePromptDialog::submit() {
    // Text still being composed by an input method is committed first, so the check sees what the
    // user sees.
    field_->commitComposition();
    const QString name = field_->text().trimmed();
    if (name.isEmpty()) {
        error_->setText(QStringLiteral("영역 이름을 입력해주세요"));
        error_->show();
        field_->setError(true);
        return;
    }
    finish(name);
}

QCoro::Task<std::optional<QString>> promptEvaluationAreaName(QWidget* context, QString initialName,
                                                             QString title) {
    auto shown = ui::showDialog(context, new EvaluationAreaNamePromptDialog(title, initialName));
    const QVariant result = co_await shown;
    // An invalid result means the dialog closed without finish(name).
    if (!result.isValid())
        co_return std::nullopt;
    co_return result.toString();
}

}  // namespace quillory
