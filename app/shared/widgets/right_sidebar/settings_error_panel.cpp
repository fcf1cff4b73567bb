/*
 * Builds, once at construction, a vertically centred column for a failed settings load: a cloud
 * icon, a title, the failure's reason and a retry button. The reason is read once rather than
 * watched, so the text belongs to the error present when the panel was made. Retrying goes through
 * the provider container, and the panel itself keeps no state.
 */
#include "app/shared/widgets/right_sidebar/settings_error_panel.h"

#include "app/core/utils/error_text.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

SettingsErrorPanel::SettingsErrorPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(8);
    // Equal stretches above and below keep the group vertically centred however tall the sidebar
    // is.
    layout->addStretch(1);
    layout->addWidget(new GlyphLabel(ui::icons::cloudOff, 36, glyph_colors::tertiary, this), 0,
                      Qt::AlignHCenter);
    auto* title = new QLabel(QStringLiteral("설정을 불러오지 못했어요"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    ui::setTextRole(title, ui::TextRole::LabelStrong);
    layout->addWidget(title);
    // read, not watch: this widget does not rebuild when the settings change; its owner decides
    // whether to replace it.
    const auto settings = state::ProviderScope::container().read(schoolSettingsProvider);
    auto* reason = new QLabel(
        loadFailureReason(settings.error(), QStringLiteral("네트워크 또는 권한 문제일 수 있어요.")), this);
    reason->setAlignment(Qt::AlignCenter);
    reason->setWordWrap(true);
    ui::setTextRole(reason, ui::TextRole::BodySmall);
    ui::setTextColor(reason, ui::TextColor::Secondary);
    layout->addWidget(reason);
    layout->addSpacing(6);
    auto* retry = new QPushButton(QStringLiteral("다시 시도"), this);
    retry->setIcon(ui::glyphIcon(ui::icons::refresh, ui::themeOf(this).colors.text, 16));
    retry->setCursor(Qt::PointingHandCursor);
    connect(retry, &QPushButton::clicked, this,
            [] { state::ProviderScope::container().invalidate(schoolSettingsProvider); });
    layout->addWidget(retry, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

}  // namespace quillory
