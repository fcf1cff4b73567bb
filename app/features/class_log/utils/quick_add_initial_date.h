#pragma once

#include <QDate>

namespace quillory {

// The day the class log's quick add preselects for the week of `monday`: today when it lies from that
// Monday to its Friday, otherwise the Monday.
QDate quickAddInitialDate(const QDate& monday, const QDate& today);

}  // namespace quillory
