#pragma once

#include <QString>
#include <QStringList>

namespace quillory {

// The one fixed order of the sixteen standard subjects, used wherever subjects are listed with their hours.
const QStringList& standardSubjectOrder();

// A subject's position in standardSubjectOrder (0..15); 16 for any other name.
int standardSubjectRank(const QString& subject);

// The standard comparison: lower rank first, equal ranks by plain string order (<0, 0, >0).
int compareStandardSubjects(const QString& a, const QString& b);
inline bool standardSubjectLess(const QString& a, const QString& b) {
    return compareStandardSubjects(a, b) < 0;
}

}  // namespace quillory
