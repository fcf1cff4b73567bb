/*
 * Opens the configured guide address through the URL launcher client read from the container. A
 * failure bar appears when the launch reports false or throws. The icon is drawn in the theme's
 * error colour and redrawn on each palette change, so it follows the palette.
 */
#include "app/features/semester_tasks/widgets/pdf_download_button.h"

#include "app/core/constants/app_config.h"
#include "app/core/services/platform_clients.h"
#include "platform/state/provider_container.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QPointer>
#include <QUrl>

namespace quillory {

const QString PdfDownloadButton::kFailureMessage =
    QStringLiteral("다운로드 페이지를 열지 못했어요. 잠시 후 다시 시도해 주세요.");

PdfDownloadButton::PdfDownloadButton(state::ProviderContainer& container, QWidget* parent)
    : QPushButton(QStringLiteral("2026 기재요령 PDF"), parent), container_(container) {
    setCursor(Qt::PointingHandCursor);
    setIcon(ui::glyphIcon(ui::icons::pictureAsPdf, ui::themeOf(this).colors.error, 18));
    connect(this, &QPushButton::clicked, this, [this] { openGuide(); });
}

void PdfDownloadButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        setIcon(ui::glyphIcon(ui::icons::pictureAsPdf, ui::themeOf(this).colors.error, 18));
}

QCoro::Task<> PdfDownloadButton::openGuide() {
    QPointer<PdfDownloadButton> self(this);
    const plugins::UrlLauncherClient launcher = container_.read(urlLauncherProvider);
    bool opened = false;
    try {
        auto launch = launcher.launch(QUrl(AppConfig::guideUrl()));
        // A thrown error is treated the same as a launch that returns false.
        opened = co_await launch;
    } catch (...) {
        opened = false;
    }
    // self and isVisible keep the message off a button that was destroyed or hidden while the
    // launch was pending.
    if (!opened && self && isVisible())
        ui::MessageBar::show(this, ui::Message{kFailureMessage, ui::MessageKind::Failure, 4000});
}

}  // namespace quillory
