/*
 * Builds the auto-start row and maps an AsyncValue<bool> to exactly one visible control at its
 * right: the switch whenever a value exists, the error note when only an error exists, and the
 * spinner otherwise. User clicks on the switch are forwarded as toggled. Its checked state is set
 * only through setState.
 */
#include "app/features/settings/widgets/auto_start_panel.h"

#include "platform/state/async_value.h"
#include "platform/ui/spinner.h"
#include "platform/ui/switch_button.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Also serves as the switch's accessible name.
const QString kLabel = QStringLiteral("컴퓨터 시작 시 자동 실행");
// The log-in that starts the program: Windows' own there, the desktop session's elsewhere.
#ifdef Q_OS_WIN
const QString kCaption = QStringLiteral("Windows 로그인 시 이 앱이 자동으로 켜져요");
#else
const QString kCaption = QStringLiteral("로그인 시 이 앱이 자동으로 켜져요");
#endif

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
    auto* caption = new QLabel(kCaption, this);
    ui::setTextRole(caption, ui::TextRole::BodySmall);
    ui::setTextColor(caption, ui::TextColor::Secondary);
    texts->addWidget(caption);
    row->addLayout(texts, 1);

    // One of three stands at the right end: the spinner, the switch, or why there is no switch.
    spinner_ = new ui::Spinner(18, this);
    switch_ = new ui::SwitchButton(this);
    switch_->setAccessibleName(kLabel);
    failed_ = new QLabel(QStringLiteral("자동 실행 상태를 확인하지 못했어요"), this);
    ui::setTextRole(failed_, ui::TextRole::BodySmall);
    ui::setTextColor(failed_, ui::TextColor::Error);
    for (QWidget* control :
         {static_cast<QWidget*>(spinner_), static_cast<QWidget*>(switch_), static_cast<QWidget*>(failed_)})
        row->addWidget(control, 0, Qt::AlignVCenter);
    // Uses clicked rather than the switch's own toggled, so only user clicks are forwarded, not
    // setChecked calls from setState.
    connect(switch_, &QAbstractButton::clicked, this, &AutoStartPanel::toggled);
}

void AutoStartPanel::setState(const state::AsyncValue<bool>& enabled) {
    if (enabled.hasValue()) {
        // Blocks the switch's signals while it is updated, so the sync is not taken for a change
        // by anything listening to it.
        const QSignalBlocker quiet(switch_);
        switch_->setChecked(*enabled.value());
    }
    // A value wins over an error: if a re-read fails while an old value is held, the switch stays
    // and shows the old state.
    switch_->setVisible(enabled.hasValue());
    failed_->setVisible(!enabled.hasValue() && enabled.hasError());
    spinner_->setVisible(!enabled.hasValue() && !enabled.hasError());
}

}  // namespace quillory
