/*
 * Fixes the standard subject order and uses it to rank and compare subject names. Names outside
 * the list all share the rank after the last, and ties sort by plain string comparison.
 */
#include "app/core/constants/subject_order.h"

namespace quillory {

const QStringList& standardSubjectOrder() {
    static const QStringList order = {
        QStringLiteral("국어"), QStringLiteral("영어"), QStringLiteral("수학"),   QStringLiteral("사회"),
        QStringLiteral("과학"), QStringLiteral("음악"), QStringLiteral("미술"),   QStringLiteral("체육"),
        QStringLiteral("실과"), QStringLiteral("도덕"), QStringLiteral("슬생"),   QStringLiteral("즐생"),
        QStringLiteral("바생"), QStringLiteral("자율"), QStringLiteral("동아리"), QStringLiteral("진로")};
    return order;
}

int standardSubjectRank(const QString& subject) {
    const qsizetype index = standardSubjectOrder().indexOf(subject);
    // indexOf gives -1 for an unknown name, which maps to the list size, 16.
    return index < 0 ? int(standardSubjectOrder().size()) : int(index);
}

int compareStandardSubjects(const QString& a, const QString& b) {
    // The ranks lie in 0..16, so the difference cannot overflow; 국어 (0) against 수학 (2) gives -2.
    const int byRank = standardSubjectRank(a) - standardSubjectRank(b);
    if (byRank != 0)
        return byRank;
    return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace quillory
