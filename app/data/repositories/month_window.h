#pragma once

#include "platform/cloud/database.h"

#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// One calendar month as the half-open range [day 1 at local midnight, day 1 of the next month).
struct MonthWindow {
    QDateTime from;
    QDateTime to;

    static MonthWindow of(const QDateTime& dayInMonth);
};

// One read (no live query) of the documents of `collection` whose timestamp under `key` lies in the
// month of `dayInMonth`.
QCoro::Task<QList<cloud::DocumentSnapshot>> fetchMonth(cloud::CollectionReference collection, QString key,
                                                       QDateTime dayInMonth);

// Converts each document with `read`, which gives none for a document it cannot read; such a document
// is skipped, and logged, so that it does not hide the others.
template <typename T, typename Read>
QList<T> readEach(const QList<cloud::DocumentSnapshot>& documents, Read read, const char* tag) {
    QList<T> values;
    values.reserve(documents.size());
    for (const cloud::DocumentSnapshot& document : documents) {
        if (std::optional<T> value = read(document)) {
            values.append(std::move(*value));
        } else {
            qDebug().noquote() << QStringLiteral("[%1] skipped unreadable %2")
                                      .arg(QLatin1String(tag), document.reference().path());
        }
    }
    return values;
}

}  // namespace quillory
