#pragma once

#include "platform/core/app_exception.h"

#include <QCoroTask>
#include <QString>

#include <exception>
#include <memory>

namespace quillory {

// A failure to switch start at log-in on ("reg-add-failed") or off ("reg-delete-failed").
class AutoStartException : public AppException {
public:
    AutoStartException(QString code, QString message);
};

// Where the desktop keeps the programs that start at log-in.
class AutoStartBackend {
public:
    virtual ~AutoStartBackend() = default;
    virtual QCoro::Task<bool> isEnabled() = 0;
    virtual QCoro::Task<> enable(QString programPath) = 0;
    virtual QCoro::Task<> disable() = 0;
};

// Starts the program when the user logs in: the per-user Run key on Windows, the autostart folder
// of the desktop elsewhere. The backend's own record is the only state.
class AutoStartService {
public:
    // The backend of this platform, for the running program.
    AutoStartService();
    AutoStartService(std::unique_ptr<AutoStartBackend> backend, QString programPath);
    ~AutoStartService();

    // Never fails: anything that goes wrong reads as off.
    QCoro::Task<bool> isEnabled();
    QCoro::Task<> enable();
    QCoro::Task<> disable();

private:
    std::unique_ptr<AutoStartBackend> backend_;
    QString programPath_;
};

}  // namespace quillory
