/*
 * Builds the note under a cut list: with total 9, limit 7 and unit "개", it gives "+2개 더".
 */
#include "app/shared/widgets/right_sidebar/overflow_line.h"

namespace quillory {

QString overflowLine(qsizetype total, qsizetype limit, const QString& unit) {
    if (total <= limit)
        return {};
    return QStringLiteral("+%1%2 더").arg(total - limit).arg(unit);
}

}  // namespace quillory
