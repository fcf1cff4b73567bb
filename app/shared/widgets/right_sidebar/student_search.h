#pragma once

#include "app/data/models/student.h"

#include <QList>
#include <QString>

namespace quillory {

// Pupils in roster order whose name contains the query or whose number written in decimal equals it,
// at most `limit`; none for an empty query.
QList<Student> searchStudents(const QList<Student>& roster, const QString& query, qsizetype limit = 5);

}  // namespace quillory
