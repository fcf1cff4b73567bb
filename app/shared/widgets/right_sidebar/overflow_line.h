#pragma once

#include <QString>

namespace quillory {

// The line under a list cut at `limit` rows, such as "+3건 더" (unit "건") or "+2개 더" (unit "개");
// empty when nothing was cut.
QString overflowLine(qsizetype total, qsizetype limit, const QString& unit);

}  // namespace quillory
