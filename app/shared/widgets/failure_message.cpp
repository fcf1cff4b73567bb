/*
 * Shows a timed or lasting failure bar reading the prefix followed by the text of the exception in
 * flight. It must be called inside a catch block, where std::current_exception() yields that
 * exception.
 */
#include "app/shared/widgets/failure_message.h"

#include "app/core/utils/error_text.h"
#include "platform/ui/message_bar.h"

namespace quillory {

void showCurrentFailure(QWidget* context, const QString& prefix, std::optional<int> durationMs) {
    ui::MessageBar::show(context, {.text = prefix + errorText(std::current_exception()),
                                   .kind = ui::MessageKind::Failure,
                                   .durationMs = durationMs});
}

}  // namespace quillory
