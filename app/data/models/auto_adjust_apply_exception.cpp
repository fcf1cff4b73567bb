/*
 * Builds the exception for a failed adjuster apply. Its user message comes from the cause through
 * errorText, and its developer text from the cause's what().
 */
#include "app/data/models/auto_adjust_apply_exception.h"

#include "app/core/utils/error_text.h"

namespace quillory {
namespace {

// Rethrows the stored cause only to read it. A std::exception gives its what() text; no cause, or
// any other thrown type, gives "unknown error".
QString developerTextOf(const std::exception_ptr& cause) {
    try {
        if (cause)
            std::rethrow_exception(cause);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

}  // namespace

AutoAdjustApplyException::AutoAdjustApplyException(QStringList savedIds, int saved, std::exception_ptr cause)
    : AppException(QStringLiteral("auto-adjust-apply-failed"), errorText(cause),
                   QStringLiteral("AutoAdjustApplyException: ") + developerTextOf(cause)),
      savedIds_(std::move(savedIds)),
      saved_(saved),
      cause_(std::move(cause)) {}

}  // namespace quillory
