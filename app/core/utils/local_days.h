#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace quillory {

// Local midnight at the start of a calendar day.
inline QDateTime localMidnight(QDate day) {
    return QDateTime(day, QTime(0, 0));
}
inline QDateTime localMidnight(const QDateTime& moment) {
    return localMidnight(moment.toLocalTime().date());
}

// The local calendar day of a moment.
inline QDate localDay(const QDateTime& moment) {
    return moment.toLocalTime().date();
}

// The epoch instant: how a record's unreadable or unset date reads.
inline QDateTime epochInstant() {
    return QDateTime::fromMSecsSinceEpoch(0);
}

// "yyyy-MM-dd" of the local calendar day, as record ids use it.
inline QString dayKey(const QDateTime& moment) {
    return localDay(moment).toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace quillory
