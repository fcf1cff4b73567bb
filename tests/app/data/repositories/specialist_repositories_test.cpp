/*
 * Tests the specialist-teacher repositories: classes with ids of the form grade_class, custom
 * classes numbered under grade 99, the settings document, and per-class student rosters. The
 * settings document also holds the high mark for custom class numbers. Rosters are replaced by
 * batchSet, which must commit whole or not at all, keep documents the list could not read, and
 * never overwrite a document outside the class's query. Some tests corrupt the store, fail server
 * reads or fail commits through the cloud fixture's fault hooks to reach these paths. The last
 * test checks each repository's StateError text when nobody is signed in.
 */
#include "app/data/repositories/specialist_class_repository.h"
#include "app/data/repositories/specialist_settings_repository.h"
#include "app/data/repositories/specialist_student_repository.h"
#include "platform/cloud_native/sqlite_database.h"
#include "tests/app/data/repositories/repository_test.h"

#include <limits>

namespace quillory {
namespace {

using test::await;
using test::sameFields;

class SpecialistClassRepositoryTest : public test::RepositoryTest {
protected:
    QString classPath(const QString& id) const { return yearPath() + "/specialistClasses/" + id; }
    QString settingsPath() const { return yearPath() + "/specialistSettings/current"; }
    // Reads the high mark for custom class numbers straight from the stored settings document.
    std::optional<int> lastCustomNumber() {
        return SpecialistSettings::fromMap(stored(settingsPath())).lastCustomClassNumber;
    }

    SpecialistClassRepository classes{auth(), db(), kYear};
    SpecialistSettingsRepository settings{auth(), db(), kYear};
};

TEST_F(SpecialistClassRepositoryTest, AddingAClassAgainKeepsItsNameAndTheListIsSorted) {
    await(classes.addClass(3, 2));
    await(classes.renameClass("3_2", "꿈반"));
    // Adding 3_2 again after renaming it keeps the name 꿈반 rather than resetting it.
    await(classes.addClass(3, 2));
    await(classes.addClass(1, 10));
    await(classes.addClass(1, 9));
    await(classes.addCustomClass("방과후"));

    test::StreamProbe<QList<SpecialistClass>> list(classes.watchClasses());
    QStringList ids;
    for (const SpecialistClass& c : list.latest())
        ids.append(c.id);
    // Sorted numerically by grade, then by class number, so 1_9 comes before 1_10 and the custom
    // class 99_1 comes last.
    EXPECT_EQ(ids, (QStringList{"1_9", "1_10", "3_2", "99_1"}));
    EXPECT_EQ(list.values().last()[2].name, QStringLiteral("꿈반"));
    // Renaming a class that was never added fails with not-found instead of creating it.
    EXPECT_EQ(test::cloudErrorOf(classes.renameClass("5_5", "없음")), QStringLiteral("not-found"));
}

TEST_F(SpecialistClassRepositoryTest, CustomClassNumbersAreNeverGivenOutTwice) {
    const SpecialistClass first = await(classes.addCustomClass("합창"));
    // A custom class takes grade 99 and the next number, and its id joins the two with an
    // underscore.
    EXPECT_EQ(first, (SpecialistClass{.id = "99_1", .grade = 99, .classNumber = 1, .name = "합창"}));
    EXPECT_TRUE(sameFields(stored(classPath("99_1")), {{"grade", 99}, {"classNumber", 1}, {"name", "합창"}}));
    EXPECT_EQ(lastCustomNumber(), 1);

    await(classes.addCustomClass("코딩"));
    const SpecialistClass third = await(classes.addCustomClass("로봇"));
    // Removing the third custom class does not lower the high mark, so the next custom class is
    // 99_4, not 99_3.
    await(classes.removeClass(third.id, third));
    EXPECT_EQ(await(classes.addCustomClass("드론")).id, QStringLiteral("99_4"));
    EXPECT_EQ(lastCustomNumber(), 4);
}

TEST_F(SpecialistClassRepositoryTest, ProbesStepPastTakenNumbersEvenWhenTheServiceCannotBeAsked) {
    // A class document whose number cannot be read does not raise the high mark, but it is probed.
    write(classPath("99_1"), {{"grade", 99}, {"classNumber", "하나"}});
    // With server reads failing, the repository cannot get the class list from the service.
    cloud.faults().failReads(cloud::Source::Server);
    // The unreadable 99_1 sets no high mark, so the first candidate is 1. Probing finds 99_1 taken
    // and steps on to 2.
    EXPECT_EQ(await(classes.addCustomClass("새 반")).classNumber, 2);
}

TEST_F(SpecialistClassRepositoryTest, RemovingANamedCustomClassKeepsItsNameForOlderRecords) {
    const SpecialistClass custom = await(classes.addCustomClass("합창"));
    await(classes.addClass(4, 1));
    // Removing a named custom class records its name under its number in the settings. Removing
    // 4_1, which is not a custom class, records nothing.
    await(classes.removeClass(custom.id, custom));
    await(classes.removeClass("4_1", SpecialistClass{.id = "4_1", .grade = 4, .classNumber = 1}));
    EXPECT_FALSE(exists(classPath("99_1")));
    EXPECT_FALSE(exists(classPath("4_1")));

    test::StreamProbe<std::optional<SpecialistSettings>> current(settings.watch());
    const auto& value = current.latest();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->removedCustomClassNames, (QMap<int, QString>{{1, "합창"}}));
    // The high mark stays at 1 after the removal.
    EXPECT_EQ(value->lastCustomClassNumber, 1);
}

TEST_F(SpecialistClassRepositoryTest, SettingsAreNoneUntilSavedAndKeepEachOthersFields) {
    test::StreamProbe<std::optional<SpecialistSettings>> current(settings.watch());
    // With no settings document, watch emits nullopt rather than default settings.
    EXPECT_EQ(current.latest(), std::nullopt);

    await(settings.save({"음악", "체육"}));
    // saveMaxPeriods keeps the value within 4 to 8: 3 is stored as 4 here, and 10 below is stored
    // as 8.
    await(settings.saveMaxPeriods(3));
    EXPECT_EQ(current.latest([](const auto& s) { return s && s->maxPeriods; })->maxPeriods, 4);
    await(settings.saveMaxPeriods(10));
    const auto latest = current.latest([](const auto& s) { return s && s->maxPeriods == 8; });
    EXPECT_EQ(latest->maxPeriods, 8);
    // The subjects saved earlier survive both saveMaxPeriods calls, so each save writes only its
    // own field.
    EXPECT_EQ(latest->specialistSubjects, (QStringList{"음악", "체육"}));
}

class SpecialistStudentRepositoryTest : public test::RepositoryTest {
protected:
    // Builds count pupils numbered 1 to count, each named prefix followed by its number.
    static QList<SpecialistStudent> roster(int grade, int classNumber, int count, const QString& prefix) {
        QList<SpecialistStudent> pupils;
        for (int number = 1; number <= count; ++number) {
            pupils.append({.grade = grade,
                           .classNumber = classNumber,
                           .number = number,
                           .name = prefix + QString::number(number)});
        }
        return pupils;
    }
    QList<SpecialistStudent> classList(int grade, int classNumber) {
        // Opens a probe on one class and returns the latest list it received.
        test::StreamProbe<QList<SpecialistStudent>> list(students.watchStudents(grade, classNumber));
        return list.latest();
    }

    SpecialistStudentRepository students{auth(), db(), kYear};
};

TEST_F(SpecialistStudentRepositoryTest, ARosterReplacesOnlyItsOwnClass) {
    await(students.batchSet(roster(3, 2, 3, "가")));
    await(students.batchSet(roster(3, 1, 2, "나")));
    // The new 3_2 roster has only numbers 7 and 5, so 3_2_1 to 3_2_3 are deleted, while 3_1 is
    // left alone.
    await(students.batchSet({{.grade = 3, .classNumber = 2, .number = 7, .name = "다", .gender = "F"},
                             {.grade = 3, .classNumber = 2, .number = 5, .name = "라"}}));

    const QList<SpecialistStudent> class32 = classList(3, 2);
    ASSERT_EQ(class32.size(), 2);
    // Listed by number, with the id grade_class_number: 3_2_5.
    EXPECT_EQ(class32[0],
              (SpecialistStudent{.id = "3_2_5", .grade = 3, .classNumber = 2, .number = 5, .name = "라"}));
    EXPECT_EQ(class32[1].gender, QStringLiteral("F"));
    EXPECT_EQ(classList(3, 1).size(), 2);

    // An empty roster with an explicit class empties that class. With the class number nullopt,
    // nothing is deleted and 3_1 keeps its two pupils.
    await(students.batchSet({}, 3, 2));
    EXPECT_TRUE(classList(3, 2).isEmpty());
    await(students.batchSet({}, 3, std::nullopt));
    EXPECT_EQ(classList(3, 1).size(), 2);
}

// 300 deletes and 300 writes are one commit: the new roster whole, or on failure the old one whole,
// never half of each.
TEST_F(SpecialistStudentRepositoryTest, ALargeRosterIsReplacedWholeOrNotAtAll) {
    await(students.batchSet(roster(5, 1, 300, "old")));
    EXPECT_EQ(classList(5, 1).size(), 300);

    // Makes the first commit fail with unavailable.
    cloud.faults().failCommit(1);
    EXPECT_EQ(test::cloudErrorOf(students.batchSet(roster(5, 1, 300, "new"))), QStringLiteral("unavailable"));
    const QList<SpecialistStudent> kept = classList(5, 1);
    ASSERT_EQ(kept.size(), 300);
    EXPECT_EQ(kept.first().name, QStringLiteral("old1"));
    EXPECT_EQ(kept.last().name, QStringLiteral("old300"));

    cloud.faults().failCommit(2);  // would cut a replacement committed in parts
    await(students.batchSet(roster(5, 1, 300, "new")));
    cloud.faults().clear();
    const QList<SpecialistStudent> replaced = classList(5, 1);
    ASSERT_EQ(replaced.size(), 300);
    EXPECT_EQ(replaced.first().name, QStringLiteral("new1"));
    EXPECT_EQ(replaced.last().name, QStringLiteral("new300"));
}

// A class whose stored pupils could not be read opened as an empty class, and saving one pupil deleted them
// all. The documents the list leaves out are never shown, so a save keeps them as they are.
TEST_F(SpecialistStudentRepositoryTest, PupilsThatCannotBeReadAreKeptByEverySave) {
    const QString collection = yearPath() + "/specialistStudents/";
    // Each document fails to read as a pupil in its own way: a name held as a number, a number
    // held as text, and a number far past the int range.
    const QList<std::pair<QString, QVariantMap>> unreadable{
        {"3_2_1", {{"grade", 3}, {"classNumber", 2}, {"number", 1}, {"name", 5}}},
        {"3_2_2", {{"grade", 3}, {"classNumber", 2}, {"number", "2"}, {"name", "둘"}}},
        {"3_2_3",
         {{"grade", 3}, {"classNumber", 2}, {"number", std::numeric_limits<qint64>::max()}, {"name", "셋"}}},
    };
    for (const auto& [id, data] : unreadable)
        write(collection + id, data);
    // Checks that every unreadable document is still stored exactly as it was written.
    const auto unreadableKept = [&] {
        for (const auto& [id, data] : unreadable)
            EXPECT_TRUE(sameFields(stored(collection + id), data)) << id.toStdString();
    };
    // The class opens empty because none of its documents can be read.
    ASSERT_TRUE(classList(3, 2).isEmpty());

    // Every pupil unreadable: the one saved takes none of their documents, though it has number 1.
    await(students.batchSet({{.grade = 3, .classNumber = 2, .number = 1, .name = "새 학생"}}));
    unreadableKept();
    QList<SpecialistStudent> shown = classList(3, 2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].name, QStringLiteral("새 학생"));
    // So the new pupil is stored under another id and 3_2_1 is left as it was.
    EXPECT_NE(shown[0].id, QStringLiteral("3_2_1"));

    // Some unreadable: the pupils that were read are replaced, the others stay.
    await(students.batchSet({{.grade = 3, .classNumber = 2, .number = 4, .name = "넷"},
                             {.grade = 3, .classNumber = 2, .number = 1, .name = "하나"}}));
    unreadableKept();
    shown = classList(3, 2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].name, QStringLiteral("하나"));
    // Number 4 takes 3_2_4, which is free.
    EXPECT_EQ(shown[1].id, QStringLiteral("3_2_4"));
    // Five documents: the three unreadable ones plus 하나 and 넷. 새 학생 was read, so this save removed
    // it.
    EXPECT_EQ(idsIn(collection.chopped(1)).size(), 5);

    // Emptying the class empties what it shows.
    await(students.batchSet({}, 3, 2));
    unreadableKept();
    EXPECT_TRUE(classList(3, 2).isEmpty());
    // Only the three unreadable documents remain.
    EXPECT_EQ(idsIn(collection.chopped(1)).size(), 3);
}

// The id a new pupil would take may be held by a document outside the class's query: one whose class field
// holds a text, one of another class, or one whose bytes cannot be read. Each keeps its document.
TEST_F(SpecialistStudentRepositoryTest, ANewPupilNeverTakesAnotherDocument) {
    const QString collection = yearPath() + "/specialistStudents/";
    // The grade is held as text, so a query for grade 3 leaves this document out.
    const QVariantMap textGrade{{"grade", "3"}, {"classNumber", 2}, {"number", 5}, {"name", "오"}};
    // Stored under 3_2_7, though its fields place it in grade 4, class 1.
    const QVariantMap otherClass{{"grade", 4}, {"classNumber", 1}, {"number", 1}, {"name", "사반"}};
    write(collection + "3_2_4", {{"grade", 3}, {"classNumber", 2}, {"number", 4}, {"name", "예전 넷"}});
    write(collection + "3_2_5", textGrade);
    write(collection + "3_2_6", {{"grade", 3}, {"classNumber", 2}, {"number", 6}, {"name", "육"}});
    write(collection + "3_2_7", otherClass);
    // The callback rewrites 3_2_6's row in the SQLite store file during the restart, so the
    // document cannot be read once the store reopens.
    cloud.restart([&](const QString& storeFile) {
        cloud_native::SqliteDatabase database(storeFile);
        cloud_native::SqliteStatement garble(
            database.handle(), "UPDATE documents SET data = x'bf01ff' WHERE collection = ? AND id = ?");
        garble.bind(1, collection.chopped(1));
        garble.bind(2, QStringLiteral("3_2_6"));
        garble.step();
    });
    // After the restart the test signs in again and builds a fresh repository on the reopened
    // store.
    cloud.signIn("teacher1@example.com");
    const SpecialistStudentRepository reopened(auth(), db(), kYear);

    QList<SpecialistStudent> roster;
    for (int number = 4; number <= 7; ++number)
        roster.append({.grade = 3, .classNumber = 2, .number = number, .name = QString::number(number)});
    // Numbers 4 to 7 would build the ids 3_2_4 to 3_2_7.
    await(reopened.batchSet(roster));

    // 3_2_4 was a read member of the class, so it is overwritten.
    EXPECT_TRUE(sameFields(stored(collection + "3_2_4"),
                           {{"grade", 3}, {"classNumber", 2}, {"number", 4}, {"name", "4"}}));
    EXPECT_TRUE(sameFields(stored(collection + "3_2_5"), textGrade));
    // 3_2_6 still holds the rewritten bytes, which get reports as data-loss.
    EXPECT_EQ(test::cloudErrorOf(cloud.db().doc(collection + "3_2_6").get()), QStringLiteral("data-loss"));
    EXPECT_TRUE(sameFields(stored(collection + "3_2_7"), otherClass));
    test::StreamProbe<QList<SpecialistStudent>> list(reopened.watchStudents(3, 2));
    QStringList names;
    for (const SpecialistStudent& pupil : list.latest())
        names.append(pupil.name);
    // All four pupils are listed, so those whose ids were taken were stored under other ids.
    EXPECT_EQ(names, (QStringList{"4", "5", "6", "7"}));
}

TEST_F(SpecialistStudentRepositoryTest, NobodySignedInFailsWithEachRepositorysText) {
    SpecialistClassRepository classes(auth(), db(), kYear);
    SpecialistSettingsRepository settings(auth(), db(), kYear);
    // The repositories were built while signed in, so each call below checks sign-in itself.
    cloud.signOut();
    EXPECT_EQ(test::stateErrorOf([&] { students.watchStudents(3, 2); }),
              QStringLiteral("SpecialistStudentRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(students.batchSet({}, 3, 2)); }),
              QStringLiteral("SpecialistStudentRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(classes.addCustomClass("x")); }),
              QStringLiteral("SpecialistClassRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(settings.saveMaxPeriods(6)); }),
              QStringLiteral("SpecialistSettingsRepository: 로그인된 사용자가 없습니다"));
}

}  // namespace
}  // namespace quillory
