/*
 * Stores the reply's parts and builds what() once as UTF-8 "code: message", for example "no-reply:
 * The handler did not answer."
 */
#include "platform/engine/channel_error.h"

namespace quillory::engine {

ChannelError::ChannelError(QString code, QString message, QVariant details)
    : code_(std::move(code)),
      message_(std::move(message)),
      details_(std::move(details)),
      what_((code_ + QStringLiteral(": ") + message_).toUtf8()) {}

}  // namespace quillory::engine
