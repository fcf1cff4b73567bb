#pragma once

#include "app/services/auto_start_service.h"

namespace quillory {

// A desktop entry in the XDG autostart folder ($XDG_CONFIG_HOME/autostart/quillory.desktop).
class DesktopAutostartBackend final : public AutoStartBackend {
public:
    static QString entryPath();
    // The entry's Exec line quotes the path as desktop entries require.
    static QByteArray entryContents(const QString& programPath);

    QCoro::Task<bool> isEnabled() override;
    QCoro::Task<> enable(QString programPath) override;
    QCoro::Task<> disable() override;
};

}  // namespace quillory
