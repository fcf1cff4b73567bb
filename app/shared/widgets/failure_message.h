#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace quillory {

// Says in the message bar over `context` that an action failed: "<prefix><what went wrong>", for the failure
// being handled. Call it from a catch block.
void showCurrentFailure(QWidget* context, const QString& prefix,
                        std::optional<int> durationMs = std::nullopt);

}  // namespace quillory
