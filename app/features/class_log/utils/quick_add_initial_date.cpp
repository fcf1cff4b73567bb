/*
 * A weekend day, or a day of another week, yields the Monday.
 */
#include "app/features/class_log/utils/quick_add_initial_date.h"

namespace quillory {

QDate quickAddInitialDate(const QDate& monday, const QDate& today) {
    return today >= monday && today <= monday.addDays(4) ? today : monday;
}

}  // namespace quillory
