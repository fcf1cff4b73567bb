#pragma once

#include <QString>

#include <functional>

namespace quillory {

// The text, or as much of its start and end around "…" as fits; never cut inside a user-perceived
// character. When not even one character and the ellipsis fit, the first character alone.
QString middleEllipsize(const QString& text, const std::function<bool(const QString&)>& fits);

}  // namespace quillory
