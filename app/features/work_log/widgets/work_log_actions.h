#pragma once

#include "app/data/models/work_log_entry.h"

#include <QCoroTask>
#include <QString>

class QWidget;

namespace quillory {

// The page's writes. Each asks DemoGuard first and reports a failure in the message bar.

// Marks the entry done or open; the page shows the change when the live list delivers it.
QCoro::Task<> setWorkLogCompleted(QWidget* context, QString id, bool done);
// "카테고리 추가": asks for a name and stores it.
QCoro::Task<> promptAddWorkLogCategory(QWidget* context);
// "카테고리 삭제": asks, removes the name and, when it was the filter, lists every category again.
QCoro::Task<> confirmDeleteWorkLogCategory(QWidget* context, QString name);

}  // namespace quillory
