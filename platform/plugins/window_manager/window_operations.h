#pragma once

#include <QVariant>
#include <QWidget>

#include <optional>
#include <stdexcept>

namespace quillory::plugins {

// A call whose arguments are missing or malformed.
class InvalidArguments : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Runs one window-manager method on the window and gives its result; none when there is no such
// method. Throws InvalidArguments.
std::optional<QVariant> runWindowOperation(QWidget& window, const QString& method,
                                           const QVariantMap& arguments);

}  // namespace quillory::plugins
