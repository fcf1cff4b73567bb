/*
 * Keeps start at log-in for the running program through a backend chosen per platform. The service
 * holds the backend and the program's path and stores nothing else; each call goes straight to the
 * backend. isEnabled turns every failure into false. enable and disable pass an AutoStartException
 * through as it is and wrap any other exception in one with the matching code.
 */
#include "app/services/auto_start_service.h"

#include "app/core/utils/error_text.h"
#include "app/services/auto_start/desktop_autostart_backend.h"
#include "app/services/auto_start/registry_run_key_backend.h"

#include <QCoreApplication>

namespace quillory {

AutoStartException::AutoStartException(QString code, QString message)
    : AppException(code, message, QStringLiteral("AutoStartException(%1): %2").arg(code, message)) {}

namespace {

std::unique_ptr<AutoStartBackend> platformBackend() {
#ifdef Q_OS_WIN
    return std::make_unique<RegistryRunKeyBackend>();
#else
    return std::make_unique<DesktopAutostartBackend>();
#endif
}

}  // namespace

AutoStartService::AutoStartService()
    : AutoStartService(platformBackend(), QCoreApplication::applicationFilePath()) {}

AutoStartService::AutoStartService(std::unique_ptr<AutoStartBackend> backend, QString programPath)
    : backend_(std::move(backend)), programPath_(std::move(programPath)) {}

// Defined here rather than in the header, where AutoStartBackend's subclasses are not visible.
AutoStartService::~AutoStartService() = default;

QCoro::Task<bool> AutoStartService::isEnabled() {
    try {
        auto query = backend_->isEnabled();
        const bool enabled = co_await query;
        co_return enabled;
    } catch (...) {
        // Errors such as reg failing to run are caught here and read as off.
        co_return false;
    }
}

QCoro::Task<> AutoStartService::enable() {
    try {
        auto add = backend_->enable(programPath_);
        co_await add;
    } catch (const AutoStartException&) {
        // Rethrown unchanged, so the backend's code and message reach the caller.
        throw;
    } catch (...) {
        // Anything else, such as a std::runtime_error from runReg, is given the same code as a
        // failed add and the text of the original error.
        throw AutoStartException("reg-add-failed", QStringLiteral("자동 실행 등록 중 오류: ") +
                                                       errorText(std::current_exception()));
    }
}

QCoro::Task<> AutoStartService::disable() {
    try {
        auto remove = backend_->disable();
        co_await remove;
    } catch (const AutoStartException&) {
        // Rethrown as is, so the backend's own error text is kept.
        throw;
    } catch (...) {
        // Other exceptions get the delete-failure code, so callers handle a single exception type.
        throw AutoStartException("reg-delete-failed", QStringLiteral("자동 실행 해제 중 오류: ") +
                                                          errorText(std::current_exception()));
    }
}

}  // namespace quillory
