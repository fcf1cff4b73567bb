/*
 * Converts one period's entry of an event's periodDetails list between its map and the struct.
 */
#include "app/data/models/event_period_detail.h"

#include "app/core/utils/stored_fields.h"

namespace quillory {

// Missing fields take the struct's own defaults: period 1, an empty title, sourceType "manual",
// and no subject or activity content.
EventPeriodDetail EventPeriodDetail::fromMap(const QVariantMap& data) {
    return EventPeriodDetail{
        .period = stored::integer(data, QStringLiteral("period"), 1),
        .subject = stored::optionalText(data, QStringLiteral("subject")),
        .title = stored::text(data, QStringLiteral("title")),
        .activityContent = stored::optionalText(data, QStringLiteral("activityContent")),
        .sourceType = stored::text(data, QStringLiteral("sourceType"), QStringLiteral("manual")),
    };
}

QVariantMap EventPeriodDetail::toMap() const {
    QVariantMap map{
        {QStringLiteral("period"), period},
        {QStringLiteral("title"), title},
        {QStringLiteral("sourceType"), sourceType},
    };
    // Unset optionals leave their keys out rather than storing null, so fromMap reads them back as
    // none.
    if (subject)
        map.insert(QStringLiteral("subject"), *subject);
    if (activityContent)
        map.insert(QStringLiteral("activityContent"), *activityContent);
    return map;
}

}  // namespace quillory
