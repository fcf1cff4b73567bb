/*
 * Implements the demo read-only check. Both public entry points share one helper, which reads the
 * demo flag from the container. When the flag is set, the helper tells the user why: through an
 * alert when the caller sits inside a popup, or through the floating message bar on a page.
 */
#include "app/features/demo/services/demo_guard.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/demo/providers/demo_providers.h"
#include "platform/state/provider_container.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/modal_host.h"

namespace quillory {

const QString DemoGuard::kWriteMessage = QStringLiteral(
    "체험 모드에서는 저장·수정이 제한돼요. 가입하면 내 반 데이터로 자유롭게 사용할 수 있어요.");
const QString DemoGuard::kExportMessage =
    QStringLiteral("체험 모드에서는 내보내기가 비활성화됩니다. 가입하면 이용 가능해요.");

bool DemoGuard::blockWrite(QWidget* context, state::ProviderContainer& container) {
    return block(context, container, kWriteMessage);
}

bool DemoGuard::blockExport(QWidget* context, state::ProviderContainer& container) {
    return block(context, container, kExportMessage);
}

// The flag is read rather than watched, so the answer reflects the moment of the call and
// subscribes to nothing.
bool DemoGuard::block(QWidget* context, state::ProviderContainer& container, const QString& message) {
    if (!container.read(isDemoUserProvider))
        return false;
    // A null context still blocks the action but shows nothing.
    if (context)
        showMessage(context, message);
    return true;
}

void DemoGuard::showMessage(QWidget* context, const QString& message) {
    if (ui::isInsidePopup(context)) {
        ui::Dialog* alert = ui::makeAlert(QStringLiteral("체험 모드"), message, QStringLiteral("확인"));
        alert->setObjectName(QStringLiteral("demo-guard-dialog"));
        // The guard returns true at once, and the alert stays up on its own.
        ui::showDialog(context, alert);  // not waited for
        return;
    }
    // Any bar already on screen is hidden first, so this demo message is the one visible.
    ui::MessageBar::hideCurrent(context);
    QColor background = AppColorsContext::colors(context).pastelPink;
    // Nearly opaque pastel pink with 16-pixel corners.
    background.setAlphaF(0.95);
    ui::Message bar{message};
    bar.background = background;
    bar.cornerRadius = 16;
    ui::MessageBar::show(context, bar);
}

}  // namespace quillory
