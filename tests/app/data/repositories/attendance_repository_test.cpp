/*
 * Tests AttendanceRepository against the fake cloud set up by test::RepositoryTest. Marks, notes
 * and paper flags are stored per student and per day in one document per month at
 * yearPath()/attendance/yyyy-MM. Writes go through setRangeForStudent, setRangesForStudent,
 * setNoteOnly and setNotes and are awaited. Reads go through the watchMonth and watchAllMonths
 * streams, seen with StreamProbe, whose latest(predicate) gives a snapshot that meets the
 * predicate, so a test can reach the state after a write. cloud.faults().failCommit(1) makes a
 * commit fail, and the tests then check that the batch left every month as it was.
 */
#include "app/data/repositories/attendance_repository.h"
#include "tests/app/data/repositories/repository_test.h"

#include <QSignalSpy>

namespace quillory {
namespace {

using test::await;
using test::sameFields;

// The student id used unless a case names s2.
const QString kStudent = QStringLiteral("s1");

class AttendanceRepositoryTest : public test::RepositoryTest {
protected:
    // Maps "yyyy-MM" to the month's document path, as used by exists, stored and write.
    QString monthPath(const QString& month) const { return yearPath() + "/attendance/" + month; }
    // Defaults to no note, no papers and kStudent, and awaits the write so the checks that follow
    // see it.
    void setRange(const QDate& start, const QDate& end, std::optional<AttendanceMark> mark,
                  const QString& note = {}, std::optional<AttendanceDocs> docs = std::nullopt,
                  const QString& student = kStudent) {
        await(repository.setRangeForStudent(student, start, end, mark, note, docs));
    }

    // Built from the base fixture's auth(), db() and kYear, which exist by the time member
    // initializers run.
    AttendanceRepository repository{auth(), db(), kYear};
};

// 30 April to 2 May splits into two documents. Days are unpadded keys ("30", "1", "2"), papers are
// stored as all three flags with the unset ones false, and updatedAt is set to at(kNow).
TEST_F(AttendanceRepositoryTest, ARangeAcrossMonthsWritesEachMonthDocument) {
    setRange(QDate(2026, 4, 30), QDate(2026, 5, 2), AttendanceMark::sickAbsent, "독감",
             AttendanceDocs{.sickDoc = true, .reportDoc = true});
    const QVariantMap papers{{"sickDoc", true}, {"applyDoc", false}, {"reportDoc", true}};
    ASSERT_TRUE(exists(monthPath("2026-04")));
    const QVariantMap april = stored(monthPath("2026-04"));
    EXPECT_TRUE(sameFields(april, {{"updatedAt", at(kNow)},
                                   {"marks", QVariantMap{{kStudent, QVariantMap{{"30", "sickAbsent"}}}}},
                                   {"notes", QVariantMap{{kStudent, QVariantMap{{"30", "독감"}}}}},
                                   {"docs", QVariantMap{{kStudent, QVariantMap{{"30", papers}}}}}}));
    ASSERT_TRUE(exists(monthPath("2026-05")));
    const QVariantMap may = stored(monthPath("2026-05"));
    EXPECT_EQ(may.value("marks").toMap().value(kStudent).toMap().keys(), (QStringList{"1", "2"}));
}

// The third call rewrites only s1's 5th, with no note and empty papers. It must remove the earlier
// note and applyDoc from that day, while the 6th and s2's entry stay.
TEST_F(AttendanceRepositoryTest, WhatARangeDoesNotSetIsErasedAndOtherEntriesStay) {
    setRange(QDate(2026, 4, 5), QDate(2026, 4, 6), AttendanceMark::otherLate, "버스 지연",
             AttendanceDocs{.applyDoc = true});
    setRange(QDate(2026, 4, 5), QDate(2026, 4, 5), AttendanceMark::otherLate, {}, std::nullopt, "s2");

    setRange(QDate(2026, 4, 5), QDate(2026, 4, 5), AttendanceMark::sickAbsent, {}, AttendanceDocs{});

    test::StreamProbe<AttendanceMonth> month(repository.watchMonth("2026-04"));
    const AttendanceMonth& april = month.latest();
    EXPECT_EQ(april.markOf(kStudent, 5), AttendanceMark::sickAbsent);
    EXPECT_EQ(april.personalNoteOf(kStudent, 5), std::nullopt);
    EXPECT_EQ(april.docsOf(kStudent, 5), AttendanceDocs{});
    EXPECT_EQ(april.personalNoteOf(kStudent, 6), QStringLiteral("버스 지연"));
    EXPECT_EQ(april.markOf("s2", 5), AttendanceMark::otherLate);

    // Clearing with nothing erases the whole day; the student's map is left without it.
    setRange(QDate(2026, 4, 5), QDate(2026, 4, 6), std::nullopt);
    const AttendanceMonth cleared =
        month.latest([](const AttendanceMonth& m) { return !m.marks.contains(kStudent); });
    EXPECT_FALSE(cleared.marks.contains(kStudent));
    EXPECT_FALSE(cleared.notes.contains(kStudent));
    EXPECT_FALSE(cleared.docs.contains(kStudent));
    EXPECT_EQ(cleared.markOf("s2", 5), AttendanceMark::otherLate);
}

// Clearing still creates the month's document, holding only updatedAt.
TEST_F(AttendanceRepositoryTest, ClearingAMonthWithoutADocumentCreatesItEmpty) {
    setRange(QDate(2026, 6, 1), QDate(2026, 6, 1), std::nullopt);
    ASSERT_TRUE(exists(monthPath("2026-06")));
    const QVariantMap june = stored(monthPath("2026-06"));
    EXPECT_TRUE(sameFields(june, {{"updatedAt", at(kNow)}}));
}

// When the end falls before the start, nothing is written and no document is created.
TEST_F(AttendanceRepositoryTest, AnEndBeforeTheStartWritesNothing) {
    setRange(QDate(2026, 6, 2), QDate(2026, 6, 1), AttendanceMark::sickAbsent);
    EXPECT_FALSE(exists(monthPath("2026-06")));
}

// The failed range spans April and May in one commit. Afterwards only May exists, still holding
// its mark and note, so April was not created and May was not erased.
TEST_F(AttendanceRepositoryTest, AFailedRangeChangesNoMonth) {
    setRange(QDate(2026, 5, 4), QDate(2026, 5, 4), AttendanceMark::sickLate, "병원");
    cloud.faults().failCommit(1);
    EXPECT_EQ(test::cloudErrorOf(repository.setRangeForStudent(
                  kStudent, QDate(2026, 4, 30), QDate(2026, 5, 4), std::nullopt, {}, std::nullopt)),
              QStringLiteral("unavailable"));

    test::StreamProbe<QList<AttendanceMonth>> months(repository.watchAllMonths());
    const QList<AttendanceMonth>& all = months.latest();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].markOf(kStudent, 4), AttendanceMark::sickLate);
    EXPECT_EQ(all[0].personalNoteOf(kStudent, 4), QStringLiteral("병원"));
}

// An empty note asks setNoteOnly to erase the note. When the commit fails, the error is
// "unavailable" and the stored note stays.
TEST_F(AttendanceRepositoryTest, AFailedEraseIsReportedAndErasesNothing) {
    setRange(QDate(2026, 5, 4), QDate(2026, 5, 4), AttendanceMark::sickLate, "병원");
    cloud.faults().failCommit(1);
    EXPECT_EQ(test::cloudErrorOf(repository.setNoteOnly(QDate(2026, 5, 4), {}, kStudent)),
              QStringLiteral("unavailable"));
    EXPECT_EQ(stored(monthPath("2026-05")).value("notes").toMap().value(kStudent).toMap().value("4"), "병원");
}

// setNoteOnly touches only the note. Setting it empty removes the note while the mark and the
// sickDoc flag stay.
TEST_F(AttendanceRepositoryTest, NoteOnlyLeavesMarkAndPapers) {
    setRange(QDate(2026, 5, 4), QDate(2026, 5, 4), AttendanceMark::sickLate, "병원",
             AttendanceDocs{.sickDoc = true});
    await(repository.setNoteOnly(QDate(2026, 5, 4), "진료확인서 제출 예정", kStudent));
    test::StreamProbe<AttendanceMonth> month(repository.watchMonth("2026-05"));
    EXPECT_EQ(month.latest().personalNoteOf(kStudent, 4), QStringLiteral("진료확인서 제출 예정"));

    await(repository.setNoteOnly(QDate(2026, 5, 4), {}, kStudent));
    const AttendanceMonth cleared =
        month.latest([](const AttendanceMonth& m) { return !m.personalNoteOf(kStudent, 4); });
    EXPECT_EQ(cleared.personalNoteOf(kStudent, 4), std::nullopt);
    EXPECT_EQ(cleared.markOf(kStudent, 4), AttendanceMark::sickLate);
    EXPECT_EQ(cleared.docsOf(kStudent, 4), AttendanceDocs{.sickDoc = true});
}

// The entries apply in order, so the 30th first gets otherLate and 버스 and is then rewritten as
// sickAbsent with sickDoc and no note. The 27th, 28th and 1 May are cleared, and the reversed 3–2
// May entry is skipped. All of it is one commit.
TEST_F(AttendanceRepositoryTest, SeveralRangesOfAPupilAreOneBatchAndTheLaterWinsOnASharedDay) {
    setRange(QDate(2026, 4, 27), QDate(2026, 5, 1), AttendanceMark::sickLate, "감기");
    const QList<AttendanceRangeWrite> save{
        {QDate(2026, 4, 29), QDate(2026, 4, 30), AttendanceMark::otherLate, "버스", std::nullopt},
        {QDate(2026, 4, 27), QDate(2026, 4, 28), std::nullopt, {}, std::nullopt},
        {QDate(2026, 5, 1), QDate(2026, 5, 1), std::nullopt, {}, std::nullopt},
        {QDate(2026, 4, 30),
         QDate(2026, 4, 30),
         AttendanceMark::sickAbsent,
         {},
         AttendanceDocs{.sickDoc = true}},
        {QDate(2026, 5, 3), QDate(2026, 5, 2), AttendanceMark::sickAbsent, {}, std::nullopt},  // skipped
    };

    cloud.faults().failCommit(1);
    EXPECT_EQ(test::cloudErrorOf(repository.setRangesForStudent(kStudent, save)),
              QStringLiteral("unavailable"));
    test::StreamProbe<QList<AttendanceMonth>> months(repository.watchAllMonths());
    // Index 0 is April and index 1 is May, as the assertions below also assume.
    EXPECT_EQ(months.latest()[0].markOf(kStudent, 27), AttendanceMark::sickLate);  // nothing half written
    EXPECT_EQ(months.latest()[1].markOf(kStudent, 1), AttendanceMark::sickLate);

    await(repository.setRangesForStudent(kStudent, save));
    const QList<AttendanceMonth> written = months.latest(
        [](const QList<AttendanceMonth>& all) { return !all[0].markOf(kStudent, 27).has_value(); });
    const AttendanceMonth& april = written[0];
    EXPECT_EQ(april.markOf(kStudent, 28), std::nullopt);
    EXPECT_EQ(april.personalNoteOf(kStudent, 28), std::nullopt);
    EXPECT_EQ(april.markOf(kStudent, 29), AttendanceMark::otherLate);
    EXPECT_EQ(april.personalNoteOf(kStudent, 29), QStringLiteral("버스"));
    EXPECT_EQ(april.markOf(kStudent, 30), AttendanceMark::sickAbsent);
    EXPECT_EQ(april.personalNoteOf(kStudent, 30), std::nullopt);
    EXPECT_EQ(april.docsOf(kStudent, 30), AttendanceDocs{.sickDoc = true});
    ASSERT_EQ(written.size(), 2);
    // Clearing May's only day leaves s1 with an empty map there.
    EXPECT_TRUE(written[1].marks.value(kStudent).isEmpty());
}

// One setNotes batch covers two months and two students. The empty note removes s2's note but not
// s2's mark, and a failed commit leaves April's old note in place.
TEST_F(AttendanceRepositoryTest, ManyNotesAreOneBatchThatFailsWhole) {
    setRange(QDate(2026, 4, 30), QDate(2026, 5, 1), AttendanceMark::sickLate, "감기");
    setRange(QDate(2026, 5, 1), QDate(2026, 5, 1), AttendanceMark::otherLate, "버스", std::nullopt, "s2");
    const QList<AttendanceNoteWrite> notes{
        {QDate(2026, 4, 30), "병원", kStudent},
        {QDate(2026, 5, 1), "병원", kStudent},
        {QDate(2026, 5, 1), {}, "s2"},
    };
    cloud.faults().failCommit(1);
    EXPECT_EQ(test::cloudErrorOf(repository.setNotes(notes)), QStringLiteral("unavailable"));
    EXPECT_EQ(stored(monthPath("2026-04")).value("notes").toMap().value(kStudent).toMap().value("30"),
              "감기");

    await(repository.setNotes(notes));
    test::StreamProbe<QList<AttendanceMonth>> months(repository.watchAllMonths());
    const QList<AttendanceMonth>& all = months.latest();
    EXPECT_EQ(all[0].personalNoteOf(kStudent, 30), QStringLiteral("병원"));
    EXPECT_EQ(all[1].personalNoteOf(kStudent, 1), QStringLiteral("병원"));
    EXPECT_EQ(all[1].personalNoteOf("s2", 1), std::nullopt);
    EXPECT_EQ(all[1].markOf("s2", 1), AttendanceMark::otherLate);  // marks stay
}

// A month with no document is first emitted as AttendanceMonth::empty of that month, and the first
// write then shows up on the same stream.
TEST_F(AttendanceRepositoryTest, AMissingMonthReadsEmptyUntilItsFirstWrite) {
    test::StreamProbe<AttendanceMonth> month(repository.watchMonth("2026-09"));
    EXPECT_EQ(month.latest(), AttendanceMonth::empty("2026-09"));
    setRange(QDate(2026, 9, 1), QDate(2026, 9, 1), AttendanceMark::acknowledgedAbsent);
    EXPECT_EQ(month.latest([](const AttendanceMonth& m) { return m.markOf(kStudent, 1).has_value(); })
                  .markOf(kStudent, 1),
              AttendanceMark::acknowledgedAbsent);
}

// With no user signed in, every call fails with the same text prefixed by the repository's name.
// The watchers fail as soon as they are called, and the writes fail when awaited.
TEST_F(AttendanceRepositoryTest, NobodySignedInFailsWithTheRepositorysText) {
    cloud.signOut();
    const QString expected = QStringLiteral("AttendanceRepository: 로그인된 사용자가 없습니다");
    EXPECT_EQ(test::stateErrorOf([&] { repository.watchMonth("2026-04"); }), expected);
    EXPECT_EQ(test::stateErrorOf([&] { repository.watchAllMonths(); }), expected);
    EXPECT_EQ(test::stateErrorOf([&] { setRange(QDate(2026, 4, 1), QDate(2026, 4, 1), std::nullopt); }),
              expected);
    EXPECT_EQ(test::stateErrorOf([&] { await(repository.setNoteOnly(QDate(2026, 4, 1), "x", kStudent)); }),
              expected);
}

// One damaged mark leaves the month readable: the page shows the other marks, and the window's
// unreadable-records notice names the one left out, once.
TEST_F(AttendanceRepositoryTest, AWronglyTypedMarkIsLeftOutOfTheMonthAndAnnounced) {
    // A raw write bypassing the repository: s1's 6th holds the number 5 instead of a mark name.
    write(monthPath("2026-04"), {{"marks", QVariantMap{{kStudent, QVariantMap{{"6", 5}, {"7", "sickAbsent"}}},
                                                       {"s2", QVariantMap{{"6", "otherLate"}}}}}});
    // Counts the found signals of the database's UnreadableDocuments object.
    QSignalSpy announced(&db()->unreadableDocuments(), &cloud::UnreadableDocuments::found);

    test::StreamProbe<AttendanceMonth> month(repository.watchMonth("2026-04"));
    const AttendanceMonth april = month.latest();
    EXPECT_EQ(april.markOf(kStudent, 7), AttendanceMark::sickAbsent);
    EXPECT_EQ(april.markOf("s2", 6), AttendanceMark::otherLate);
    EXPECT_EQ(april.markOf(kStudent, 6), std::nullopt);
    ASSERT_EQ(announced.size(), 1);
    // The notice names the document path and the dotted field path of the bad value.
    EXPECT_EQ(announced.first().first().toStringList(), QStringList{monthPath("2026-04") + ":marks.s1.6"});

    // Reading the same document again through watchAllMonths does not announce the field a second
    // time.
    test::StreamProbe<QList<AttendanceMonth>> months(repository.watchAllMonths());
    EXPECT_EQ(months.latest().value(0).markOf("s2", 6), AttendanceMark::otherLate);
    EXPECT_EQ(announced.size(), 1);
}

}  // namespace
}  // namespace quillory
