/*
 * Builds a NeisSchool from a NEIS search row and writes it in the short-key form that the settings
 * store.
 */
#include "app/data/models/neis_school.h"

#include "app/core/utils/stored_fields.h"

namespace quillory {

NeisSchool NeisSchool::fromJson(const QVariantMap& row) {
    // Aggregate initialisation by position: the six row keys must stay in the order of the
    // struct's fields.
    return NeisSchool{stored::text(row, QStringLiteral("ATPT_OFCDC_SC_CODE")),
                      stored::text(row, QStringLiteral("ATPT_OFCDC_SC_NM")),
                      stored::text(row, QStringLiteral("SD_SCHUL_CODE")),
                      stored::text(row, QStringLiteral("SCHUL_NM")),
                      stored::text(row, QStringLiteral("SCHUL_KND_SC_NM")),
                      stored::optionalText(row, QStringLiteral("ORG_RDNMA"))};
}

// These keys differ from the row keys fromJson reads, so a stored map must be renamed back before
// it is read again, as the school settings do.
QVariantMap NeisSchool::toJson() const {
    return {{QStringLiteral("officeCode"), officeCode},
            {QStringLiteral("officeName"), officeName},
            {QStringLiteral("schoolCode"), schoolCode},
            {QStringLiteral("schoolName"), schoolName},
            {QStringLiteral("schoolKind"), schoolKind},
            {QStringLiteral("address"), address ? QVariant(*address) : QVariant()}};
}

}  // namespace quillory
