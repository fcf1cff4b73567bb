/*
 * Converts school events between their stored documents and the struct, keeping days as plain
 * dates in memory and local-midnight timestamps in storage. fromFirestore passes the document id
 * and data to fromMap, which reads each period detail through EventPeriodDetail; toFirestore does
 * the reverse and omits the id, and endDate and memo when unset. buildId derives a repeatable id
 * from day and title, and copyWith gives a copy a new id.
 */
#include "app/data/models/school_event.h"
#include "app/core/utils/local_days.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

#include <QCryptographicHash>

namespace quillory {

namespace {

// Turns an optional stored moment into its local day, keeping none as none, so a single-day event
// has no end date.
std::optional<QDate> optionalDay(const std::optional<QDateTime>& moment) {
    if (!moment)
        return std::nullopt;
    return localDay(*moment);
}

}  // namespace

QString SchoolEvent::buildId(const QDate& date, const QString& title) {
    // Hashing the title makes the id depend only on day and title, so saving the same event twice
    // yields the same document id.
    const QByteArray digest = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("event_%1_%2")
        .arg(date.toString(QStringLiteral("yyyyMMdd")), QString::fromLatin1(digest.left(8)));
}

SchoolEvent SchoolEvent::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

SchoolEvent SchoolEvent::fromMap(const QString& id, const QVariantMap& data) {
    QList<EventPeriodDetail> details;
    // Entries that are not maps are skipped, so one malformed period does not drop the whole
    // event.
    for (const QVariant& entry : stored::list(data, QStringLiteral("periodDetails"))) {
        if (entry.typeId() == QMetaType::QVariantMap)
            details.append(EventPeriodDetail::fromMap(entry.toMap()));
    }
    // A missing or unreadable date falls back to the local day of the epoch instant instead of
    // failing the read.
    return SchoolEvent{
        .id = id,
        .title = stored::text(data, QStringLiteral("title")),
        .date = localDay(stored::lenientDateTime(data, QStringLiteral("date")).value_or(epochInstant())),
        .endDate = optionalDay(stored::lenientDateTime(data, QStringLiteral("endDate"))),
        .scope = stored::text(data, QStringLiteral("scope"), QStringLiteral("allDay")),
        .periodDetails = details,
        .category = stored::text(data, QStringLiteral("category"), QStringLiteral("행사")),
        .affectsHours = stored::flag(data, QStringLiteral("affectsHours")),
        .memo = stored::optionalText(data, QStringLiteral("memo")),
    };
}

QVariantMap SchoolEvent::toFirestore() const {
    QVariantList details;
    for (const EventPeriodDetail& detail : periodDetails)
        details.append(detail.toMap());
    QVariantMap map{
        {QStringLiteral("title"), title},
        {QStringLiteral("date"), stored::timestamp(localMidnight(date))},
        {QStringLiteral("scope"), scope},
        {QStringLiteral("periodDetails"), details},
        {QStringLiteral("category"), category},
        {QStringLiteral("affectsHours"), affectsHours},
    };
    if (endDate)
        map.insert(QStringLiteral("endDate"), stored::timestamp(localMidnight(*endDate)));
    if (memo)
        map.insert(QStringLiteral("memo"), *memo);
    return map;
}

SchoolEvent SchoolEvent::copyWith(const QString& newId) const {
    SchoolEvent copy = *this;
    copy.id = newId;
    return copy;
}

}  // namespace quillory
