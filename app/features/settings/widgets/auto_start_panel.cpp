#include "app/features/settings/widgets/auto_start_panel.h"

#include "platform/state/async_value.h"
#include "platform/ui/spinner.h"
#include "platform/ui/switch_button.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

enum Slot { spinnerSlot, switchSlot, failedSlot };

const QString kLabel = QStringLiteral("컴퓨터 시작 시 자동 실행");

}  // namespace

AutoStartPanel::AutoStartPanel(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* label = new QLabel(kLabel, this);
    ui::setTextRole(label, ui::TextRole::BodyLarge);
    texts->addWidget(label);
    auto* caption = new QLabel(QStringLiteral("Windows 로그인 시 이 앱이 자동으로 켜져요"), this);
    ui::setTextRole(caption, ui::TextRole::BodySmall);
    ui::setTextColor(caption, ui::TextColor::Secondary);
    texts->addWidget(caption);
    row->addLayout(texts, 1);

    control_ = new QStackedWidget(this);
    control_->insertWidget(spinnerSlot, new ui::Spinner(18, control_));
    switch_ = new ui::SwitchButton(control_);
    switch_->setAccessibleName(kLabel);
    control_->insertWidget(switchSlot, switch_);
    auto* failed = new QLabel(QStringLiteral("자동 실행 상태를 확인하지 못했어요"), control_);
    ui::setTextRole(failed, ui::TextRole::BodySmall);
    ui::setTextColor(failed, ui::TextColor::Error);
    control_->insertWidget(failedSlot, failed);
    control_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    row->addWidget(control_, 0, Qt::AlignVCenter);
    connect(switch_, &QAbstractButton::clicked, this, &AutoStartPanel::toggled);
}

void AutoStartPanel::setState(const state::AsyncValue<bool>& enabled) {
    if (enabled.hasValue()) {
        const QSignalBlocker quiet(switch_);
        switch_->setChecked(*enabled.value());
        control_->setCurrentIndex(switchSlot);
    } else {
        control_->setCurrentIndex(enabled.hasError() ? failedSlot : spinnerSlot);
    }
}

}  // namespace quillory
