#pragma once

#include "platform/cloud/database.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quillory {

// The user's work-log categories, one list for every school year: users/{uid}/settings/work_log_categories
// with the field `items`. The list changes only by array union and removal, so writes from several
// windows all stay and a name is stored once.
class WorkLogCategoryRepository {
public:
    WorkLogCategoryRepository(cloud::CloudDatabase* database, QString uid);

    // The names in stored order; an `items` that is not a list arrives as an error.
    Stream<QStringList> watch() const;
    // Adds the name trimmed to the end of the list; a blank name writes nothing.
    QCoro::Task<> add(QString name) const;
    // Removes exactly this name (not trimmed).
    QCoro::Task<> remove(QString name) const;

    // The texts of `items`, other values skipped; empty without `items`. Throws RecordTypeError when
    // `items` is not a list.
    static QStringList parse(const QVariantMap& data);

private:
    cloud::DocumentReference document() const;

    cloud::CloudDatabase* database_;
    QString uid_;
};

}  // namespace quillory
