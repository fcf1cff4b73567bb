#pragma once

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace quillory {

// The documents a list reader left out because they cannot be read.
class UnreadableRecords {
public:
    void add(const cloud::DocumentSnapshot& document, const QString& why);
    // Logs them and announces them to the database's unreadable documents, which the window shows once.
    void announce() const;

private:
    QStringList paths_;
    cloud::CloudDatabase* database_ = nullptr;
};

// Announces entries of a document that its reader left out because they cannot be read, by field path
// ("marks.s1.5"), like the documents a list leaves out.
void announceUnreadableEntries(const cloud::DocumentReference& document, const QStringList& fieldPaths);

// The records of the documents that can be read, in the documents' order. `read` gives the record of one
// document (or none when it cannot be read, for readers that say so) and throws RecordTypeError when a
// stored field holds a value of another kind. Such a document is left out and announced, so that one
// damaged record does not hide the rest of a list: every list reader goes through here.
template <typename Record, typename Read>
QList<Record> readableRecords(const QList<cloud::DocumentSnapshot>& documents, Read read) {
    QList<Record> records;
    records.reserve(documents.size());
    UnreadableRecords unreadable;
    for (const cloud::DocumentSnapshot& document : documents) {
        try {
            if (std::optional<Record> record = read(document)) {
                records.append(std::move(*record));
            } else {
                unreadable.add(document, QStringLiteral("no record"));
            }
        } catch (const RecordTypeError& error) {
            unreadable.add(document, QString::fromUtf8(error.what()));
        }
    }
    unreadable.announce();
    return records;
}

// Every readable document of a query snapshot as a record, in the snapshot's order.
template <typename Record>
QList<Record> recordsOf(const cloud::QuerySnapshot& snapshot) {
    return readableRecords<Record>(snapshot.docs(), [](const cloud::DocumentSnapshot& document) {
        return Record::fromFirestore(document);
    });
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
