#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillory {

// One proposal of the hours adjuster: teach `toSubject` in an empty period.
struct AutoAdjustChange {
    QDateTime date;
    int period = 1;
    QString toSubject;
};

struct AutoAdjustApplyResult {
    int saved = 0;
    QStringList savedIds;
    int skipped = 0;
    friend bool operator==(const AutoAdjustApplyResult&, const AutoAdjustApplyResult&) = default;
};

struct AutoAdjustRevertResult {
    int deleted = 0;
    int kept = 0;
    friend bool operator==(const AutoAdjustRevertResult&, const AutoAdjustRevertResult&) = default;
};

}  // namespace quillory
