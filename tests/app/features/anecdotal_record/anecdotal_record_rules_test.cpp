/*
 * Checks the rules behind the page with no UI: filtering and sorting records, counting them per
 * pupil id, choosing the empty-list hint, building an editor draft and deciding whether a draft
 * has unsaved changes. The filter and count cases share one list of records, kRecords, and the
 * table-driven tests use SCOPED_TRACE so a failure names its case. The filter's treatment of the
 * search text differs from the hint's: text of spaces alone filters nothing, yet it still selects
 * the no-match hint.
 */
#include "app/features/anecdotal_record/providers/anecdotal_record_providers.h"
#include "app/features/anecdotal_record/utils/anecdotal_kind_style.h"
#include "app/features/anecdotal_record/utils/anecdotal_record_draft.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillory {
namespace {

using Kind = AnecdotalRecordKind;

// Sets the id directly, as the repository would when reading a stored document.
AnecdotalRecord record(const QString& id, const QString& studentId, QDate date, Kind kind,
                       const QString& content) {
    AnecdotalRecord result;
    result.id = id;
    result.studentId = studentId;
    result.date = date;
    result.kind = kind;
    result.content = content;
    return result;
}

// Stored newest first, as the live list delivers them; r4's pupil has left the class.
const QList<AnecdotalRecord> kRecords{
    record("r1", "s1", QDate(2026, 4, 20), Kind::observation, "수학 시간에 Focus가 좋아짐"),
    record("r2", "s2", QDate(2026, 4, 10), Kind::counseling, "교우 관계 상담"),
    record("r3", "s1", QDate(2026, 3, 30), Kind::behavior, "복도에서 뛰어다님"),
    record("r4", "gone", QDate(2026, 3, 5), Kind::etc, "전학 전 마지막 상담 기록"),
};

// Keeps the records' order, so each comparison checks order as well as membership.
QStringList ids(const QList<AnecdotalRecord>& records) {
    QStringList result;
    for (const AnecdotalRecord& r : records)
        result << r.id;
    return result;
}

TEST(AnecdotalRecordFilterTest, KeepsRecordsPassingPupilKindAndContentSearch) {
    const struct {
        const char* name;
        std::optional<QString> studentId;
        std::optional<Kind> kind;
        QString query;
        QStringList expected;
    } cases[] = {
        {"nothing chosen", std::nullopt, std::nullopt, "", {"r1", "r2", "r3", "r4"}},
        {"one pupil", "s1", std::nullopt, "", {"r1", "r3"}},
        {"a removed pupil, still selected", "gone", std::nullopt, "", {"r4"}},
        {"a pupil without records", "s9", std::nullopt, "", {}},
        {"one kind", std::nullopt, Kind::counseling, "", {"r2"}},
        {"pupil and kind", "s1", Kind::counseling, "", {}},
        {"inside a word", std::nullopt, std::nullopt, "상담", {"r2", "r4"}},
        {"trimmed", std::nullopt, std::nullopt, "  상담 ", {"r2", "r4"}},
        {"spaces only filter nothing", std::nullopt, std::nullopt, "   ", {"r1", "r2", "r3", "r4"}},
        {"capitals find small letters", std::nullopt, std::nullopt, "FOCUS", {"r1"}},
        {"all three", "s2", Kind::counseling, "교우", {"r2"}},
        {"names are not searched", std::nullopt, std::nullopt, "s1", {}},
        {"nothing matches", std::nullopt, std::nullopt, "영어", {}},
    };
    // In the table, nullopt means no pupil or no kind is chosen. The query is trimmed and matched
    // against content alone, ignoring case, so "s1" finds nothing and "   " keeps every record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(filterAnecdotalRecords(kRecords, c.studentId, c.kind, c.query)), c.expected);
    }
}

TEST(AnecdotalRecordFilterTest, SortsNewestDateFirst) {
    // Fed out of order, the result still comes back sorted by date, newest first.
    const QList<AnecdotalRecord> shuffled{kRecords[2], kRecords[0], kRecords[3], kRecords[1]};
    EXPECT_EQ(ids(filterAnecdotalRecords(shuffled, std::nullopt, std::nullopt, "")),
              (QStringList{"r1", "r2", "r3", "r4"}));
}

TEST(AnecdotalRecordCountTest, CountsEveryRecordUnderItsPupilIdAlsoOfARemovedPupil) {
    // The removed pupil's id gets its own count, so the counts add up to every record.
    const QHash<QString, int> counts = countAnecdotalRecordsByStudent(kRecords);
    EXPECT_EQ(counts, (QHash<QString, int>{{"s1", 2}, {"s2", 1}, {"gone", 1}}));
    int all = 0;
    for (const int count : counts)
        all += count;
    EXPECT_EQ(all, kRecords.size());  // what "전체" shows
    // No records give an empty hash rather than zero counts.
    EXPECT_TRUE(countAnecdotalRecordsByStudent({}).isEmpty());
}

TEST(AnecdotalEmptyHintTest, AKindFilterOrAnyTypedTextMeansNothingMatched) {
    const struct {
        std::optional<Kind> kind;
        QString typed;
        AnecdotalEmptyHint expected;
    } cases[] = {
        {std::nullopt, "", AnecdotalEmptyHint::noRecords},
        {Kind::etc, "", AnecdotalEmptyHint::noMatch},
        {std::nullopt, "상담", AnecdotalEmptyHint::noMatch},
        {std::nullopt, "  ", AnecdotalEmptyHint::noMatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Any typed text, even spaces alone, gives the no-match hint, as does a chosen kind; only
        // no kind and no text give the no-records hint.
        EXPECT_EQ(anecdotalEmptyHint(c.kind, c.typed), c.expected);
    }
}

TEST(AnecdotalRecordDraftTest, ANewDraftTakesThePresetPupilAndTheMomentOfOpening) {
    const QDateTime now(QDate(2026, 4, 20), QTime(10, 30));
    // A new draft takes the preset pupil, the opening moment with its time of day, the observation
    // kind and empty content.
    const AnecdotalRecordDraft fresh = AnecdotalRecordDraft::of(std::nullopt, QStringLiteral("s2"), now);
    EXPECT_EQ(fresh.studentId, QStringLiteral("s2"));
    EXPECT_EQ(fresh.date, now);
    EXPECT_EQ(fresh.kind, Kind::observation);
    EXPECT_TRUE(fresh.content.isEmpty());

    // A draft of a stored record keeps that record's own pupil, and its date becomes midnight of
    // the stored day.
    const AnecdotalRecordDraft stored = AnecdotalRecordDraft::of(kRecords[1], QStringLiteral("s9"), now);
    EXPECT_EQ(stored.studentId, QStringLiteral("s2"));  // the preset is ignored
    EXPECT_EQ(stored.date, QDateTime(QDate(2026, 4, 10), QTime(0, 0)));
    EXPECT_EQ(stored.kind, Kind::counseling);
}

TEST(AnecdotalRecordDraftTest, OnlyWhatWouldBeLostCountsAsAnUnsavedChange) {
    const QDateTime now(QDate(2026, 4, 20), QTime(10, 30));
    const AnecdotalRecord stored = kRecords[1];
    const auto fresh = [&] { return AnecdotalRecordDraft::of(std::nullopt, std::nullopt, now); };
    const auto editing = [&] { return AnecdotalRecordDraft::of(stored, std::nullopt, now); };
    // For a new draft only the content counts, so a single space is a change while pupil, kind and
    // day are not. For a stored draft pupil, kind, content and calendar day all count, but another
    // time on the same day does not.
    const struct {
        const char* name;
        bool editMode;
        std::function<void(AnecdotalRecordDraft&)> change;
        bool expected;
    } cases[] = {
        {"new, untouched", false, [](AnecdotalRecordDraft&) {}, false},
        {"new, a space typed", false, [](AnecdotalRecordDraft& d) { d.content = " "; }, true},
        {"new, only a pupil chosen", false, [](AnecdotalRecordDraft& d) { d.studentId = "s1"; }, false},
        {"new, only the kind", false, [](AnecdotalRecordDraft& d) { d.kind = Kind::etc; }, false},
        {"new, only another day", false,
         [](AnecdotalRecordDraft& d) { d.date = QDateTime(QDate(2026, 4, 1), QTime(0, 0)); }, false},
        {"stored, untouched", true, [](AnecdotalRecordDraft&) {}, false},
        {"stored, content changed", true, [](AnecdotalRecordDraft& d) { d.content += "!"; }, true},
        {"stored, another pupil", true, [](AnecdotalRecordDraft& d) { d.studentId = "s1"; }, true},
        {"stored, another kind", true, [](AnecdotalRecordDraft& d) { d.kind = Kind::etc; }, true},
        {"stored, another day", true,
         [](AnecdotalRecordDraft& d) { d.date = QDateTime(QDate(2026, 4, 11), QTime(0, 0)); }, true},
        {"stored, the same day at another time", true,
         [](AnecdotalRecordDraft& d) { d.date = QDateTime(QDate(2026, 4, 10), QTime(15, 45)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly built draft, so no change carries over into the next case.
        AnecdotalRecordDraft draft = c.editMode ? editing() : fresh();
        c.change(draft);
        // In edit mode the stored record is passed in as the base the draft is compared against.
        EXPECT_EQ(hasUnsavedChanges(c.editMode ? std::optional(stored) : std::nullopt, draft), c.expected);
    }
}

}  // namespace
}  // namespace quillory
