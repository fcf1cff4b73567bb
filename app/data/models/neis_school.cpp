#include "app/data/models/neis_school.h"

namespace quillory {
namespace {

std::optional<QString> textOf(const QVariantMap& row, const QString& key) {
    const QVariant value = row.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

}  // namespace

NeisSchool NeisSchool::fromJson(const QVariantMap& row) {
    return NeisSchool{textOf(row, QStringLiteral("ATPT_OFCDC_SC_CODE")).value_or(QString()),
                      textOf(row, QStringLiteral("ATPT_OFCDC_SC_NM")).value_or(QString()),
                      textOf(row, QStringLiteral("SD_SCHUL_CODE")).value_or(QString()),
                      textOf(row, QStringLiteral("SCHUL_NM")).value_or(QString()),
                      textOf(row, QStringLiteral("SCHUL_KND_SC_NM")).value_or(QString()),
                      textOf(row, QStringLiteral("ORG_RDNMA"))};
}

QVariantMap NeisSchool::toJson() const {
    return {{QStringLiteral("officeCode"), officeCode},
            {QStringLiteral("officeName"), officeName},
            {QStringLiteral("schoolCode"), schoolCode},
            {QStringLiteral("schoolName"), schoolName},
            {QStringLiteral("schoolKind"), schoolKind},
            {QStringLiteral("address"), address ? QVariant(*address) : QVariant()}};
}

}  // namespace quillory
