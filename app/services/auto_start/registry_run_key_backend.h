#pragma once

#include "app/services/auto_start_service.h"

#include <QStringList>

namespace quillory {

// The per-user Run key, read and changed with the system's `reg` tool (no shell in between).
class RegistryRunKeyBackend final : public AutoStartBackend {
public:
    static inline const QString runKey =
        QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    static inline const QString valueName = QStringLiteral("Quillory");

    static QStringList queryArguments();
    static QStringList addArguments(const QString& programPath);
    static QStringList deleteArguments();

    QCoro::Task<bool> isEnabled() override;
    QCoro::Task<> enable(QString programPath) override;
    QCoro::Task<> disable() override;
};

}  // namespace quillory
