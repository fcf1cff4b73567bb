/*
 * Waits for a channel call only to finish, dropping its value.
 */
#include "platform/plugins/clients/channel_call.h"

namespace quillory::plugins {

QCoro::Task<> discardResult(QCoro::Task<QVariant> call) {
    co_await call;
}

}  // namespace quillory::plugins
