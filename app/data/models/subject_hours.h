#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace quillory {

// Whole teaching hours by subject.
using SubjectHours = QMap<QString, int>;

namespace subject_hours {

// The entries of a stored map whose value is a number (truncated); anything else reads as empty.
SubjectHours parse(const QVariant& value);
QVariantMap toVariantMap(const SubjectHours& hours);

}  // namespace subject_hours
}  // namespace quillory
