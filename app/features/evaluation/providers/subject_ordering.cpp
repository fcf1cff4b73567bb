/*
 * Pure list helpers behind the subject and area views. They derive the timetable's subject set,
 * merge it with a stored user ordering, rebuild that stored ordering after a drag, and pick the
 * area to show and the next area order. None of them reads or writes state: callers pass lists in
 * and store what comes back.
 */
#include "app/features/evaluation/providers/subject_ordering.h"

#include <QSet>

#include <algorithm>

namespace quillory {

namespace {

// Matching is exact on the trimmed name, so a subject that only contains one of these words is
// kept.
bool isCreativeActivity(const QString& subject) {
    static const QStringList excluded = {QStringLiteral("창체"), QStringLiteral("자율"),
                                         QStringLiteral("동아리"), QStringLiteral("진로"),
                                         QStringLiteral("봉사")};
    return excluded.contains(subject);
}

}  // namespace

// The set gives the duplicate check and the list keeps the kept names. The final sort makes the
// result independent of timetable order.
QStringList timetableSubjectsOf(const QList<TimetableEntry>& entries) {
    QSet<QString> seen;
    QStringList subjects;
    for (const TimetableEntry& entry : entries) {
        const QString subject = entry.subject.trimmed();
        if (subject.isEmpty() || isCreativeActivity(subject) || seen.contains(subject))
            continue;
        seen.insert(subject);
        subjects.append(subject);
    }
    std::sort(subjects.begin(), subjects.end());
    return subjects;
}

QStringList orderSubjects(const QStringList& subjects, const QStringList& storedOrder) {
    QStringList rest = subjects;
    QStringList ordered;
    // Each removeOne takes a name out of rest at most once, so a repeated stored name is appended
    // only the first time. For example, subjects [B, A, C] with stored [C, X, C] gives ordered [C]
    // and sorted rest [A, B], so the result is [C, A, B].
    for (const QString& name : storedOrder) {
        if (rest.removeOne(name))
            ordered.append(name);
    }
    std::sort(rest.begin(), rest.end());
    return ordered + rest;
}

QStringList reorderedSubjectOrder(const QStringList& shown, int from, int to,
                                  const QStringList& storedOrder) {
    QStringList order = shown;
    if (from >= 0 && from < order.size()) {
        const QString moved = order.takeAt(from);
        // Taking the item out shifts later positions down by one, so a forward drop position is
        // reduced. For example, shown [A, B, C] with from 0 and to 3 gives at 2 and the order [B,
        // C, A]. The clamp keeps an out-of-range to inside the shortened list, and an invalid from
        // leaves the order as shown.
        const int at = std::clamp(from < to ? to - 1 : to, 0, static_cast<int>(order.size()));
        order.insert(at, moved);
    }
    for (const QString& name : storedOrder) {
        if (!order.contains(name))
            order.append(name);
    }
    return order;
}

std::optional<QString> effectiveAreaId(const QList<EvaluationArea>& areas,
                                       const std::optional<QString>& chosen) {
    // With no areas the result is empty even when an id was chosen.
    if (areas.isEmpty())
        return std::nullopt;
    if (chosen && std::any_of(areas.cbegin(), areas.cend(),
                              [&](const EvaluationArea& area) { return area.id == *chosen; }))
        return chosen;
    return areas.first().id;
}

int nextAreaOrder(const QList<EvaluationArea>& areas) {
    // Gaps are kept: orders [0, 5] give 6. Negative orders still give at least 0.
    int next = 0;
    for (const EvaluationArea& area : areas)
        next = std::max(next, area.order + 1);
    return next;
}

}  // namespace quillory
