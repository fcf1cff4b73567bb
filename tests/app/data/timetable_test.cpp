/*
 * Tests the timetable and student records and the repositories that store them on the test cloud.
 * legacyFallbackStream is checked with two hand-driven streams that journal their listen and
 * cancel calls. The record tests check how fromFirestore reads missing or wrongly typed fields.
 * The repository tests cover student order and field removal, timetable cells stored directly
 * under the year's timetable path that show as semester 1 until the first semester 1 write copies
 * them, copyTimetable, and the demo account's reads.
 */
#include "app/core/constants/app_config.h"
#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/legacy_fallback_stream.h"
#include "app/data/repositories/specialist_timetable_repository.h"
#include "app/data/repositories/student_repository.h"
#include "app/data/repositories/timetable_repository.h"
#include "tests/app/data/data_layer_test.h"
#include "tests/support/stream_controller.h"

namespace quillory {
namespace {

// Nothing is emitted until the primary stream answers. While the primary's latest list is empty,
// the legacy's latest list is shown; once it is non-empty, the primary's list is shown, and a
// legacy event re-emits it, which is why {1, 2} appears twice. Legacy errors are dropped, primary
// errors are passed on.
TEST(LegacyFallbackStreamTest, ShowsLegacyCellsOnlyWhileThePrimaryAnswerIsEmpty) {
    QStringList journal;
    test::StreamController<QList<int>> primary("primary", &journal);
    test::StreamController<QList<int>> legacy("legacy", &journal);
    QList<QList<int>> seen;
    int errors = 0;
    StreamSubscription subscription = legacyFallbackStream(primary.stream(), legacy.stream())
                                          .listen({[&](const QList<int>& cells) { seen.append(cells); },
                                                   [&](std::exception_ptr) { ++errors; },
                                                   {}});
    legacy.add({7});  // before the primary answer: nothing
    EXPECT_TRUE(seen.isEmpty());
    primary.add({});
    primary.add({1, 2});
    legacy.add({8});
    primary.add({});
    legacy.addError(std::make_exception_ptr(std::runtime_error("legacy")));
    EXPECT_EQ(seen, (QList<QList<int>>{{7}, {1, 2}, {1, 2}, {8}}));
    EXPECT_EQ(errors, 0);
    primary.addError(std::make_exception_ptr(std::runtime_error("primary")));
    EXPECT_EQ(errors, 1);
    subscription.cancel();
    // Both streams are listened to and cancelled in the same order, primary first.
    EXPECT_EQ(journal, (QStringList{"listen primary", "listen legacy", "cancel primary", "cancel legacy"}));
}

// Missing weekday and period read as 1, and a grade stored as 3.0 reads as 3. An absent
// classNumber is nullopt and is left out of toFirestore. An id joins weekday and period with an
// underscore and follows a period changed by copyWith. A student without a number reads as number
// 1.
TEST(TimetableEntryTest, ReadsMissingFieldsAsDefaultsAndBuildsIds) {
    const TimetableEntry entry = TimetableEntry::fromFirestore({{"subject", "국어"}, {"grade", 3.0}});
    EXPECT_EQ(entry.weekday, 1);
    EXPECT_EQ(entry.period, 1);
    EXPECT_EQ(entry.grade, 3);
    EXPECT_EQ(entry.classNumber, std::nullopt);
    EXPECT_FALSE(entry.toFirestore().contains("classNumber"));
    EXPECT_EQ(TimetableEntry::buildId(1, 3), QStringLiteral("1_3"));
    EXPECT_EQ(entry.copyWith({.period = 4, .isSpecialist = true}).id(), QStringLiteral("1_4"));
    EXPECT_EQ(Student::fromFirestore("s1", {{"name", "하늘"}}).number, 1);
}

// A wrongly typed required field throws RecordTypeError for both entry types, except isSpecialist,
// which is only checked for TimetableEntry. A grade of "3" throws for a specialist entry but reads
// as nullopt for a plain one. Optional fields of the wrong type, such as an integer room or a
// string birthDate, read as nullopt.
TEST(TimetableEntryTest, AWronglyTypedRequiredFieldFailsTheReadAndOptionalOnesReadAsNone) {
    const QVariantMap wrong[] = {
        {{"weekday", "월"}}, {{"period", true}}, {{"subject", 3}}, {{"isSpecialist", 1}}};
    for (const QVariantMap& data : wrong) {
        EXPECT_THROW(TimetableEntry::fromFirestore(data), RecordTypeError) << data.firstKey().toStdString();
        if (data.firstKey() != QStringLiteral("isSpecialist")) {
            EXPECT_THROW(SpecialistTimetableEntry::fromFirestore(data), RecordTypeError)
                << data.firstKey().toStdString();
        }
    }
    const QVariantMap wrongPupils[] = {
        {{"name", 5}}, {{"grade", "3"}}, {{"classNumber", QVariantList{}}}, {{"number", "1번"}}};
    for (const QVariantMap& data : wrongPupils)
        EXPECT_THROW(Student::fromFirestore("s1", data), RecordTypeError) << data.firstKey().toStdString();
    EXPECT_THROW(SpecialistTimetableEntry::fromFirestore({{"grade", "3"}}), RecordTypeError);

    const TimetableEntry entry = TimetableEntry::fromFirestore({{"room", 4}, {"grade", "3"}});
    EXPECT_EQ(entry.room, std::nullopt);
    EXPECT_EQ(entry.grade, std::nullopt);
    const Student pupil = Student::fromFirestore("s1", {{"gender", 1}, {"birthDate", "2019-03-02"}});
    EXPECT_EQ(pupil.gender, std::nullopt);
    EXPECT_EQ(pupil.birthDate, std::nullopt);
}

// Builds a grade-3 entry with the given weekday, period and subject and fixed values for the other
// fields.
TimetableEntry cell(int weekday, int period, const char* subject) {
    return TimetableEntry{weekday, period, QString::fromUtf8(subject), std::nullopt, 3, 2, false};
}

// Formats each cell as id and subject, for example 1_2:수학, in the list's own order, so tests
// compare placement and content at once.
QStringList subjectsOf(const QList<TimetableEntry>& cells) {
    QStringList subjects;
    for (const TimetableEntry& entry : cells)
        subjects.append(entry.id() + u':' + entry.subject);
    return subjects;
}

class StudentRepositoryTest : public test::DataLayerTest {
protected:
    StudentRepository repository{&cloud.auth(), &cloud.db(), 2026};
};

// The student with number 1 is listed before number 2 whatever the insertion order. A student
// without optional fields is stored with only four keys. Updating with cleared optionals removes
// those fields from the document instead of keeping the old values.
TEST_F(StudentRepositoryTest, ListsByNumberAndUpdatesRemoveWhatWasCleared) {
    test::StreamProbe<QList<Student>> live(repository.watchStudents());
    Student full{QString(), "하늘", 3, 2, 2, std::nullopt, "F", QDateTime(QDate(2017, 5, 1), QTime(0, 0)),
                 "010"};
    test::await(repository.addStudent(full));
    Student bare{QString(), "바다", 3, 2, 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    test::await(repository.addStudent(bare));
    const QList<Student> students = live.latest([](const QList<Student>& list) { return list.size() == 2; });
    EXPECT_EQ(students[0].name, QStringLiteral("바다"));
    EXPECT_EQ(students[1].birthDate, full.birthDate);
    EXPECT_EQ(stored(yearPath() + "/students/" + students[0].id).keys(),
              (QStringList{"classNumber", "grade", "name", "number"}));

    Student cleared = students[1];
    cleared.gender.reset();
    cleared.birthDate.reset();
    cleared.parentPhone.reset();
    test::await(repository.updateStudent(cleared));
    EXPECT_EQ(stored(yearPath() + "/students/" + cleared.id).keys(),
              (QStringList{"classNumber", "grade", "name", "number"}));
    test::await(repository.deleteStudent(cleared.id));
    EXPECT_EQ(live.latest([](const QList<Student>& list) { return list.size() == 1; })[0].name,
              QStringLiteral("바다"));
}

class TimetableRepositoryTest : public test::DataLayerTest {
protected:
    QString timetablePath() const { return yearPath() + QStringLiteral("/timetable"); }
    // Writes three cells straight under the year's timetable path, named by their ids, as the
    // layout without semesters stores them.
    void storeLegacyCells() {
        for (const TimetableEntry& legacy : {cell(1, 1, "국어"), cell(1, 2, "수학"), cell(2, 1, "음악")}) {
            test::await(cloud.db().doc(timetablePath() + u'/' + legacy.id()).set(legacy.toFirestore()));
        }
    }
    TimetableRepository repository{&cloud.auth(), &cloud.db(), 2026};
};

// Semester 1 has no cells of its own, so it shows the legacy cells, while semester 2 shows only
// its own. A failed first write leaves no semester 1 document, so the retry copies the legacy
// cells again and marks the document migratedFromLegacy. After the copy, deleting every semester 1
// cell leaves semester 1 empty instead of falling back to the legacy cells, and the live stream
// follows.
TEST_F(TimetableRepositoryTest, LegacyCellsShowAsSemesterOneUntilTheFirstSemesterOneWrite) {
    storeLegacyCells();
    test::await(cloud.db().doc(timetablePath() + "/2/entries/3_1").set(cell(3, 1, "체육").toFirestore()));
    EXPECT_EQ(subjectsOf(test::await(repository.fetchTimetable(1))),
              (QStringList{"1_1:국어", "1_2:수학", "2_1:음악"}));
    EXPECT_EQ(subjectsOf(test::await(repository.fetchTimetable(2))), QStringList{"3_1:체육"});
    test::StreamProbe<QList<TimetableEntry>> first(repository.watchTimetable(1));
    EXPECT_EQ(first.latest().size(), 3);

    // The first write fails: nothing of its batch lands, and the copy is staged again by the next one.
    cloud.faults().failCommit(1);
    EXPECT_THROW(test::await(repository.upsertEntry(cell(1, 2, "과학"), 1)), cloud::CloudError);
    EXPECT_FALSE(exists(timetablePath() + "/1"));
    test::await(repository.upsertEntry(cell(1, 2, "과학"), 1));
    EXPECT_EQ(stored(timetablePath() + "/1").value("migratedFromLegacy"), QVariant(true));
    EXPECT_EQ(subjectsOf(test::await(repository.fetchTimetable(1))),
              (QStringList{"1_1:국어", "1_2:과학", "2_1:음악"}));

    for (const auto& [weekday, period] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
        test::await(repository.deleteCell(weekday, period, 1));
    }
    EXPECT_TRUE(test::await(repository.fetchTimetable(1)).isEmpty());
    EXPECT_TRUE(first.latest([](const auto& cells) { return cells.isEmpty(); }).isEmpty());
    EXPECT_EQ(idsIn(timetablePath()).size(), 4);  // the legacy cells themselves stay, with the marker
}

// A delete as the first semester 1 change still copies the remaining legacy cells into semester 1.
TEST_F(TimetableRepositoryTest, AFirstChangeThatDeletesStillCopiesTheOtherCells) {
    storeLegacyCells();
    test::await(repository.deleteCell(1, 1, 1));
    EXPECT_EQ(subjectsOf(test::await(repository.fetchTimetable(1))), (QStringList{"1_2:수학", "2_1:음악"}));
}

// copyTimetable(5) overwrites semester 2's periods 1 to 5 with semester 1's cells and returns 5.
// Semester 1's period 6 is not copied, so semester 2 keeps its own periods 6 and 7. A maximum of 0
// copies nothing.
TEST_F(TimetableRepositoryTest, CopiesSemesterOneUpToTheMaximumPeriodIntoSemesterTwo) {
    for (int period = 1; period <= 6; ++period)
        test::await(repository.upsertEntry(cell(1, period, "국어"), 1));
    for (int period = 1; period <= 7; ++period)
        test::await(repository.upsertEntry(cell(1, period, "미술"), 2));
    EXPECT_EQ(test::await(repository.copyTimetable(5)), 5);
    EXPECT_EQ(
        subjectsOf(test::await(repository.fetchTimetable(2))),
        (QStringList{"1_1:국어", "1_2:국어", "1_3:국어", "1_4:국어", "1_5:국어", "1_6:미술", "1_7:미술"}));
    EXPECT_EQ(test::await(repository.copyTimetable(0)), 0);
}

// For the demo account the timetable stored without year or semester shows when semester 2 is
// fetched or watched. The specialist timetable is still read from the year's path.
TEST_F(TimetableRepositoryTest, TheDemoAccountSeesItsSemesterlessTimetableInBothSemesters) {
    const QString demo = AppConfig::demoUid();
    cloud.seed(QStringLiteral("users/%1/timetable/1_1").arg(demo), cell(1, 1, "국어").toFirestore());
    cloud.seed(QStringLiteral("users/%1/years/2026/specialistTimetable/1/entries/2_3").arg(demo),
               SpecialistTimetableEntry{2, 3, "영어", 5, 1}.toFirestore());
    cloud.signInDemo();
    EXPECT_EQ(subjectsOf(test::await(repository.fetchTimetable(2))), QStringList{"1_1:국어"});
    test::StreamProbe<QList<TimetableEntry>> live(repository.watchTimetable(2));
    EXPECT_EQ(subjectsOf(live.latest()), QStringList{"1_1:국어"});

    SpecialistTimetableRepository specialist(&cloud.auth(), &cloud.db(), 2026);
    EXPECT_EQ(test::await(specialist.fetchAll(1)), (QList<SpecialistTimetableEntry>{{2, 3, "영어", 5, 1}}));
}

}  // namespace
}  // namespace quillory
