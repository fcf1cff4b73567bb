#include "app/core/utils/error_text.h"

#include "app/core/utils/state_error.h"
#include "app/data/repositories/neis_exception.h"
#include "platform/cloud/auth_client.h"
#include "platform/cloud/values.h"

namespace quillory {

namespace {

QString messageOrCode(const QString& message, const QString& code) {
    return message.isEmpty() ? code : message;
}

}  // namespace

QString errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const cloud::CloudError& e) {
        return messageOrCode(e.message(), e.code());
    } catch (const cloud::AuthError& e) {
        return messageOrCode(e.message(), e.code());
    } catch (const NeisException& e) {
        return e.userMessage();
    } catch (const StateError& e) {
        return e.message();
    } catch (const ArgumentError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("알 수 없는 오류");
    }
}

}  // namespace quillory
