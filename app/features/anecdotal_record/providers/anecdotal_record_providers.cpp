/*
 * Filters and counts anecdotal records for the UI through providers. The all-records stream feeds
 * both a per-pupil count and a filtered list. Three state providers hold the pupil, kind and
 * search filters, and each starts empty so nothing is filtered out. Both derived providers treat a
 * stream that has no value yet as an empty list.
 */
#include "app/features/anecdotal_record/providers/anecdotal_record_providers.h"

#include "app/data/providers/shared_data_providers.h"

#include <algorithm>

namespace quillory {

QList<AnecdotalRecord> filterAnecdotalRecords(QList<AnecdotalRecord> records,
                                              const std::optional<QString>& studentId,
                                              const std::optional<AnecdotalRecordKind>& kind,
                                              const QString& query) {
    // For example, the query " Math " becomes the needle "math", which matches content
    // "Mathematics". A blank query filters nothing.
    const QString needle = query.trimmed().toLower();
    records.removeIf([&](const AnecdotalRecord& record) {
        return (studentId && record.studentId != *studentId) || (kind && record.kind != *kind) ||
               (!needle.isEmpty() && !record.content.toLower().contains(needle));
    });
    // Newest date first; stable_sort keeps the input order among records that share a date.
    std::stable_sort(records.begin(), records.end(),
                     [](const AnecdotalRecord& a, const AnecdotalRecord& b) { return a.date > b.date; });
    return records;
}

QHash<QString, int> countAnecdotalRecordsByStudent(const QList<AnecdotalRecord>& records) {
    QHash<QString, int> counts;
    for (const AnecdotalRecord& record : records)
        ++counts[record.studentId];
    return counts;
}

const state::Provider<std::shared_ptr<AnecdotalRecordRepository>> anecdotalRecordRepositoryProvider(
    &buildYearRepository<AnecdotalRecordRepository>);

const state::StreamProvider<QList<AnecdotalRecord>> allAnecdotalRecordsProvider([](state::Ref& ref) {
    // When signed out, the stream is a fixed empty list and the repository provider is never read.
    if (!isSignedIn(ref))
        return state::streamOf(QList<AnecdotalRecord>());
    return ref.watch(anecdotalRecordRepositoryProvider)->watchAll();
});

const state::Provider<QHash<QString, int>> anecdotalCountByStudentProvider([](state::Ref& ref) {
    return countAnecdotalRecordsByStudent(ref.watch(allAnecdotalRecordsProvider).valueOr({}));
});

const state::StateProvider<std::optional<QString>> selectedAnecdotalStudentIdProvider([](state::Ref&) {
    return std::optional<QString>();
});

const state::StateProvider<std::optional<AnecdotalRecordKind>> anecdotalKindFilterProvider([](state::Ref&) {
    return std::optional<AnecdotalRecordKind>();
});

const state::StateProvider<QString> anecdotalSearchQueryProvider([](state::Ref&) { return QString(); });

const state::Provider<QList<AnecdotalRecord>> filteredAnecdotalRecordsProvider([](state::Ref& ref) {
    return filterAnecdotalRecords(
        ref.watch(allAnecdotalRecordsProvider).valueOr({}), ref.watch(selectedAnecdotalStudentIdProvider),
        ref.watch(anecdotalKindFilterProvider), ref.watch(anecdotalSearchQueryProvider));
});

}  // namespace quillory
