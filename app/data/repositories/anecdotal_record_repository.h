#pragma once

#include "app/data/models/anecdotal_record.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>

namespace quillory {

// Anecdotal records (anecdotalRecords below the year document).
class AnecdotalRecordRepository {
public:
    AnecdotalRecordRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // All records, latest date first.
    Stream<QList<AnecdotalRecord>> watchAll() const;
    // Stores the record under a new id (its own id is ignored) and returns that id.
    QCoro::Task<QString> add(AnecdotalRecord record) const;
    QCoro::Task<> update(AnecdotalRecord record) const;
    QCoro::Task<> remove(QString id) const;

private:
    cloud::CollectionReference records() const;

    YearScope scope_;
};

}  // namespace quillory
