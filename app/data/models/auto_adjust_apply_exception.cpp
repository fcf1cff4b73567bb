#include "app/data/models/auto_adjust_apply_exception.h"

namespace quillory {
namespace {

std::string textOf(const std::exception_ptr& cause) {
    try {
        if (cause)
            std::rethrow_exception(cause);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace

AutoAdjustApplyException::AutoAdjustApplyException(QStringList savedIds, int saved, std::exception_ptr cause)
    : savedIds_(std::move(savedIds)), saved_(saved), cause_(std::move(cause)), what_(textOf(cause_)) {}

}  // namespace quillory
