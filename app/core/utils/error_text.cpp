/*
 * Turns a captured failure into text for the user by rethrowing it and branching on its type.
 */
#include "app/core/utils/error_text.h"

#include "app/core/utils/stored_fields.h"
#include "platform/core/app_exception.h"

#include <QDebug>

namespace quillory {

QString errorText(std::exception_ptr error) {
    const QString unknown = QStringLiteral("알 수 없는 오류가 발생했어요");
    try {
        std::rethrow_exception(error);
    } catch (const AppException& e) {
        // An AppException already carries a user message, so nothing is logged for it.
        return e.userMessage();
    } catch (const std::exception& e) {
        qWarning().noquote() << "[Error]" << e.what();
        return unknown;
    } catch (...) {
        qWarning() << "[Error] a failure that is no exception";
        return unknown;
    }
}

QString loadFailureReason(std::exception_ptr error, const QString& otherwise) {
    try {
        // A null pointer is never rethrown, because rethrowing null is undefined. It falls through
        // to otherwise.
        if (error)
            std::rethrow_exception(error);
    } catch (const RecordTypeError& damaged) {
        return damaged.userMessage();
    } catch (...) {
    }
    return otherwise;
}

}  // namespace quillory
