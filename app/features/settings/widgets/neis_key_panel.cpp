/*
 * Lets the user paste a NEIS key into a masked field and save it to the key store. A refusal under
 * the field explains rejected input, a failure message reports other errors, and a status line
 * shows the stored key's last four characters. The store is fetched from the provider scope on
 * each use rather than watched, so the status line changes only when showKeyInUse runs: at
 * construction and after a successful save.
 */
#include "app/features/settings/widgets/neis_key_panel.h"

#include "app/core/utils/error_text.h"
#include "app/core/utils/state_error.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

const QString kKeyLabel = QStringLiteral("NEIS 인증키");

std::shared_ptr<NeisKeyStore> keyStore() {
    return state::ProviderScope::container().read(neisKeyStoreProvider);
}

}  // namespace

NeisKeyPanel::NeisKeyPanel(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    field_ = new ui::TextField(kKeyLabel, QStringLiteral("발급받은 32자리 인증키를 붙여넣어 주세요"), this);
    // Password echo keeps the pasted key hidden on screen.
    field_->edit()->setEchoMode(QLineEdit::Password);
    row->addWidget(field_, 1);
    saveButton_ = new QPushButton(QStringLiteral("저장"), this);
    saveButton_->setAccessibleName(kKeyLabel + QStringLiteral(" 저장"));
    saveButton_->setCursor(Qt::PointingHandCursor);
    saveButton_->setStyleSheet(QStringLiteral("padding: 6px 14px;"));
    row->addWidget(saveButton_, 0, Qt::AlignBottom);
    column->addLayout(row);

    refusal_ = ui::plainLabel(QString(), this);
    refusal_->setWordWrap(true);
    ui::setTextRole(refusal_, ui::TextRole::BodySmall);
    ui::setTextColor(refusal_, ui::TextColor::Error);
    refusal_->hide();
    column->addWidget(refusal_);

    status_ = ui::plainLabel(QString(), this);
    status_->setWordWrap(true);
    ui::setTextRole(status_, ui::TextRole::BodySmall);
    ui::setTextColor(status_, ui::TextColor::Secondary);
    column->addWidget(status_);

    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    connect(field_->edit(), &QLineEdit::returnPressed, this, [this] { save(); });
    // Any edit clears a shown refusal and the field's error mark at once.
    connect(field_, &ui::TextField::textEdited, this, [this] { showRefusal({}); });
    showKeyInUse();
}

void NeisKeyPanel::showKeyInUse() {
    const std::optional<QString> key = keyStore()->getNeisApiKey();
    // An empty stored key counts as none and shows the help text instead.
    if (key && !key->isEmpty()) {
        // Only the last four characters are shown, after a fixed mask; for example, a key ending
        // in "abcd" shows as "••••••••abcd".
        status_->setText(QStringLiteral("사용 중인 인증키: ••••••••") + key->right(4));
    } else {
        status_->setText(
            QStringLiteral("학교 검색과 급식에 필요해요. 교육 정보 개방 포털에서 무료로 "
                           "발급받을 수 있어요"));
    }
}

void NeisKeyPanel::showRefusal(const QString& text) {
    refusal_->setText(text);
    // An empty text both hides the label and clears the field's error mark.
    refusal_->setVisible(!text.isEmpty());
    field_->setError(!text.isEmpty());
}

QCoro::Task<> NeisKeyPanel::save() {
    QPointer<NeisKeyPanel> self(this);
    const auto keys = keyStore();
    std::optional<QString> refusal;
    std::optional<QString> failure;
    // The button stays off while the store works, and comes back on in every outcome unless the
    // panel is gone.
    saveButton_->setEnabled(false);
    try {
        auto saving = keys->saveNeisApiKey(field_->text());
        co_await saving;
    } catch (const ArgumentError& error) {
        // The store rejected the text itself. Its message goes under the field, and the typed text
        // stays for correcting.
        refusal = error.userMessage();
    } catch (...) {
        failure = QStringLiteral("NEIS 인증키 저장 실패: ") + errorText(std::current_exception());
    }
    // No widget is touched if the panel was destroyed during the save.
    if (!self)
        co_return;
    saveButton_->setEnabled(true);
    if (refusal) {
        showRefusal(*refusal);
        co_return;
    }
    if (failure) {
        ui::MessageBar::show(this, ui::Message{*failure, ui::MessageKind::Failure});
        co_return;
    }
    // On success the field is emptied, so the key does not stay in the edit, and the status line
    // switches to the new key's tail.
    field_->edit()->clear();
    showRefusal({});
    showKeyInUse();
    ui::MessageBar::show(this,
                         ui::Message{QStringLiteral("NEIS 인증키를 저장했어요"), ui::MessageKind::Success});
}

}  // namespace quillory
