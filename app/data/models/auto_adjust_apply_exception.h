#pragma once

#include "platform/core/app_exception.h"

#include <QStringList>

#include <exception>

namespace quillory {

// An apply of the hours adjuster stopped by a failed or timed-out batch. `savedIds` lists the ids of the
// committed batches and of the failed one (keep them for a revert); `saved` counts only the committed.
class AutoAdjustApplyException : public AppException {
public:
    // Its user message is the cause's.
    AutoAdjustApplyException(QStringList savedIds, int saved, std::exception_ptr cause);

    const QStringList& savedIds() const { return savedIds_; }
    int saved() const { return saved_; }
    std::exception_ptr cause() const { return cause_; }

private:
    QStringList savedIds_;
    int saved_;
    std::exception_ptr cause_;
};

}  // namespace quillory
