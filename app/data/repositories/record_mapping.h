#pragma once

#include "platform/cloud/database.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace quillory {

// Every document of a query snapshot read as a record, in the snapshot's order.
template <typename Record>
QList<Record> recordsOf(const cloud::QuerySnapshot& snapshot) {
    QList<Record> records;
    records.reserve(snapshot.size());
    for (const cloud::DocumentSnapshot& document : snapshot.docs())
        records.append(Record::fromFirestore(document));
    return records;
}

template <typename Record, typename Less>
QList<Record> sortedRecordsOf(const cloud::QuerySnapshot& snapshot, Less less) {
    QList<Record> records = recordsOf<Record>(snapshot);
    std::stable_sort(records.begin(), records.end(), less);
    return records;
}

// The record of an existing document, none for a missing one.
template <typename Record>
std::optional<Record> optionalRecordOf(const cloud::DocumentSnapshot& snapshot) {
    if (!snapshot.exists())
        return std::nullopt;
    return Record::fromFirestore(snapshot);
}

}  // namespace quillory
