/*
 * Checks the class-log and specialist class-log repositories against a fresh cloud with a
 * signed-in user. Each fixture builds a repository for year 2026 over the fixture's auth and
 * database, writes through it, and checks results both through repository reads and streams and
 * through raw documents under users/<uid>/years/2026. Fault injection on the fixture drives the
 * error paths of applyAutoAdjust, revertAutoAdjust and move: failed reads per source, failed
 * commits and delayed commits. The auto-adjust tests rely on proposals() giving each change a
 * distinct day and period, so every proposal maps to its own document id.
 */
#include "app/core/utils/with_timeout.h"
#include "app/data/models/auto_adjust_apply_exception.h"
#include "app/data/repositories/class_log_repository.h"
#include "app/data/repositories/specialist_class_log_repository.h"
#include "tests/app/data/data_layer_test.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;

// The time defaults to midnight so results can be compared with dates whose time part the
// repository has dropped.
QDateTime day(int year, int month, int dayOfMonth, QTime time = QTime(0, 0)) {
    return QDateTime(QDate(year, month, dayOfMonth), time);
}

// Sorted so that comparisons do not depend on the order in which a stream or query delivers the
// entries.
QStringList idsOf(const QList<ClassLogEntry>& entries) {
    QStringList ids;
    for (const ClassLogEntry& entry : entries)
        ids.append(entry.id());
    ids.sort();
    return ids;
}

TEST(ClassLogIdsTest, DayAndPeriodMakeTheIds) {
    // Only the calendar day and the period make the id, so 23:30 on 7 March still gives
    // "2026-03-07_3"; specialist ids append grade and class number (5 and 2 below).
    EXPECT_EQ(ClassLogEntry::buildId(day(2026, 3, 7, QTime(23, 30)), 3), QStringLiteral("2026-03-07_3"));
    EXPECT_EQ(SpecialistClassLogEntry::makeId(day(2026, 3, 7), 3, 5, 2), QStringLiteral("2026-03-07_3_5_2"));
    // An unreadable date does not fail the read: it comes back as epoch zero.
    EXPECT_EQ(ClassLogEntry::fromFirestore({{"date", "yesterday"}}).date.toMSecsSinceEpoch(), 0);
}

class ClassLogRepositoryTest : public test::DataLayerTest {
protected:
    QString logsPath() const { return yearPath() + QStringLiteral("/classLogs"); }
    ClassLogRepository repository{&cloud.auth(), &cloud.db(), 2026};

    // `count` proposals, eight periods a day from Monday 2 March 2026 on.
    static QList<AutoAdjustChange> proposals(int count) {
        QList<AutoAdjustChange> changes;
        for (int i = 0; i < count; ++i) {
            changes.append(
                {day(2026, 3, 2).addDays(i / 8).addSecs(3600 * 10), i % 8 + 1, QStringLiteral("음악")});
        }
        return changes;
    }
    // Counts documents in the collection directly, bypassing the repository's own filters.
    int storedLogs() { return int(idsIn(logsPath()).size()); }
};

TEST_F(ClassLogRepositoryTest, AWeekIsMondayToFridayAndCellsAreSavedClearedAndDeleted) {
    // Seven consecutive days from Monday 2 March, of which watchWeek must return only the five
    // weekdays; Saturday 7 and Sunday 8 stay out.
    for (int offset = 0; offset < 7; ++offset) {
        test::await(repository.saveRange(day(2026, 3, 2).addDays(offset), 1, 1, "국어", "", "", false));
    }
    test::StreamProbe<QList<ClassLogEntry>> week(repository.watchWeek(day(2026, 3, 2)));
    EXPECT_EQ(idsOf(week.latest()),
              (QStringList{"2026-03-02_1", "2026-03-03_1", "2026-03-04_1", "2026-03-05_1", "2026-03-06_1"}));

    // A cell cleared first and then saved over must come back with isCleared false. The 15:00 time
    // passed next is dropped, so the stored date is midnight.
    test::await(repository.clearCell(day(2026, 3, 9), 3));
    test::await(repository.saveRange(day(2026, 3, 9, QTime(15, 0)), 2, 4, "수학", "1. 수", "덧셈", true));
    const QList<ClassLogEntry> saved = test::await(repository.getForRange(day(2026, 3, 9), day(2026, 3, 9)));
    EXPECT_EQ(idsOf(saved), (QStringList{"2026-03-09_2", "2026-03-09_3", "2026-03-09_4"}));
    for (const ClassLogEntry& entry : saved) {
        EXPECT_FALSE(entry.isCleared);
        EXPECT_EQ(entry.date, day(2026, 3, 9));
        EXPECT_TRUE(entry.isSpecialistTime);
    }

    test::await(repository.clearCell(day(2026, 3, 9), 3));
    // A cleared cell stays as a document with empty subject and unit, isCleared true and
    // isSpecialistTime false.
    const QVariantMap cleared = stored(logsPath() + "/2026-03-09_3");
    EXPECT_EQ(cleared.value("subject").toString(), QString());
    EXPECT_EQ(cleared.value("unit").toString(), QString());
    EXPECT_TRUE(cleared.value("isCleared").toBool());
    EXPECT_FALSE(cleared.value("isSpecialistTime").toBool());
    test::await(repository.deleteCell(day(2026, 3, 9), 3));
    // deleteRange over periods 2 to 4 succeeds even though period 3 was already deleted on the
    // line before.
    test::await(repository.deleteRange(day(2026, 3, 9), 2, 4));
    EXPECT_TRUE(test::await(repository.getForRange(day(2026, 3, 9), day(2026, 3, 9))).isEmpty());
}

TEST_F(ClassLogRepositoryTest, ApplySkipsTakenPeriodsAndWritesTheRestInChunksOf200) {
    const QList<AutoAdjustChange> changes = proposals(450);
    // Marks 50 proposals as taken (indices 0, 9, ..., 441), alternating a cleared cell and a cell
    // saved with another subject. Both kinds count as taken, so 450 - 50 = 400 are saved, and the
    // 50 existing plus 400 new make 450 documents.
    for (int i = 0; i < 50; ++i) {
        const AutoAdjustChange& taken = changes[i * 9];
        if (i % 2 == 0) {
            test::await(repository.clearCell(taken.date, taken.period));
        } else {
            test::await(repository.saveRange(taken.date, taken.period, taken.period, "국어", "", "", false));
        }
    }
    cloud.faults().failReads(cloud::Source::Server);  // falls back to the default source
    const AutoAdjustApplyResult result = test::await(repository.applyAutoAdjust(changes));
    EXPECT_EQ(result.saved, 400);
    EXPECT_EQ(result.savedIds.size(), 400);
    EXPECT_EQ(result.skipped, 50);
    EXPECT_EQ(storedLogs(), 450);
    const QVariantMap proposal = stored(logsPath() + u'/' + result.savedIds.first());
    // A proposal document holds exactly these four fields; QVariantMap keys come back sorted.
    EXPECT_EQ(QStringList(proposal.keys()), (QStringList{"date", "period", "subject", "updatedAt"}));
    EXPECT_EQ(test::await(repository.applyAutoAdjust({})), AutoAdjustApplyResult{});
}

TEST_F(ClassLogRepositoryTest, AFailedChunkKeepsTheEarlierOnesAndListsItsOwnIds) {
    // The second commit fails. The 450 proposals form chunks of 200, 200 and 50, so the first
    // chunk (200) stays stored, while savedIds holds the ids of the first two chunks (400).
    cloud.faults().failCommit(2, QStringLiteral("unavailable"));
    try {
        test::await(repository.applyAutoAdjust(proposals(450)));
        FAIL() << "the second chunk did not fail";
    } catch (const AutoAdjustApplyException& error) {
        EXPECT_EQ(error.saved(), 200);
        EXPECT_EQ(error.savedIds().size(), 400);
        EXPECT_THROW(std::rethrow_exception(error.cause()), cloud::CloudError);
    }
    EXPECT_EQ(storedLogs(), 200);

    // With both server and default reads failing, the apply throws a plain CloudError instead of
    // AutoAdjustApplyException, because it fails before any chunk is written.
    cloud.faults().failReads(cloud::Source::Server);
    cloud.faults().failReads(cloud::Source::Default);
    EXPECT_THROW(test::await(repository.applyAutoAdjust(proposals(3))), cloud::CloudError);
}

TEST_F(ClassLogRepositoryTest, ACommitThatTakesTooLongStopsTheApply) {
    // The fourth argument gives this repository a 50 ms wait, shorter than the 300 ms delay on its
    // first commit.
    ClassLogRepository impatient(&cloud.auth(), &cloud.db(), 2026, 50ms);
    cloud.faults().delayCommit(1, 300ms);
    try {
        test::await(impatient.applyAutoAdjust(proposals(3)));
        FAIL() << "no time-out";
    } catch (const AutoAdjustApplyException& error) {
        EXPECT_EQ(error.saved(), 0);
        // Nothing counts as saved, but savedIds still lists the three ids of the chunk whose
        // commit was left waiting.
        EXPECT_EQ(error.savedIds(), (QStringList{"2026-03-02_1", "2026-03-02_2", "2026-03-02_3"}));
        EXPECT_THROW(std::rethrow_exception(error.cause()), TimeoutError);
    }
    // The late confirmation reaches the abandoned write before the cloud closes.
    EXPECT_TRUE(test::waitUntil([&] { return cloud.messenger().callsAwaitingReply() == 0; }));
}

TEST_F(ClassLogRepositoryTest, RevertDeletesOnlyUntouchedProposals) {
    const QDateTime monday = day(2026, 5, 4);
    const struct {
        const char* subject;
        const char* unit;
        const char* activity;
        bool cleared;
        bool exists;
        bool deleted;
    } cases[] = {
        {"음악", "", "", false, true, true},         {"음악", "  ", " ", false, true, true},
        {"음악", "2. 노래", "", false, true, false}, {"음악", "", "합창", false, true, false},
        {"미술", "", "", false, true, false},        {"", "", "", true, true, false},
        {"음악", "", "", false, false, true},
    };
    // Every case reuses the same cell, so each case's setup overwrites the previous state, and
    // deleteCell empties it for the missing case.
    for (const auto& c : cases) {
        if (!c.exists) {
            test::await(repository.deleteCell(monday, 3));
        } else if (c.cleared) {
            test::await(repository.clearCell(monday, 3));
        } else {
            test::await(repository.saveRange(monday, 3, 3, c.subject, c.unit, c.activity, false));
        }
        const AutoAdjustRevertResult result =
            test::await(repository.revertAutoAdjust({{"2026-05-04_3", "음악"}}));
        EXPECT_EQ(result, (AutoAdjustRevertResult{c.deleted ? 1 : 0, c.deleted ? 0 : 1}))
            << c.subject << c.unit;
        EXPECT_EQ(exists(logsPath() + "/2026-05-04_3"), c.exists && !c.deleted) << c.subject << c.unit;
    }
}

TEST_F(ClassLogRepositoryTest, RevertReadsTheServerOnlyAndSkipsTheReadWithoutDates) {
    test::await(repository.saveRange(day(2026, 5, 4), 1, 1, "음악", "", "", false));
    cloud.faults().failReads(cloud::Source::Server);
    // A failed server read makes the whole revert throw, and the document is left in place.
    EXPECT_THROW(test::await(repository.revertAutoAdjust({{"2026-05-04_1", "음악"}})), cloud::CloudError);
    EXPECT_TRUE(exists(logsPath() + "/2026-05-04_1"));

    // Ids with no readable date are counted in the first number without any read, and an empty
    // list gives the default result.
    EXPECT_EQ(test::await(repository.revertAutoAdjust({{"someday_1", "음악"}, {"x", "국어"}})),
              (AutoAdjustRevertResult{2, 0}));
    EXPECT_EQ(test::await(repository.revertAutoAdjust({})), AutoAdjustRevertResult{});
}

class SpecialistClassLogRepositoryTest : public test::DataLayerTest {
protected:
    SpecialistClassLogRepository repository{&cloud.auth(), &cloud.db(), 2026};
    // Every saved entry is grade 5, class 2, with its id built by makeId from the same values.
    void save(const QDateTime& date, int period) {
        SpecialistClassLogEntry entry;
        entry.date = date;
        entry.period = period;
        entry.grade = 5;
        entry.classNumber = 2;
        entry.subject = QStringLiteral("영어");
        entry.id = SpecialistClassLogEntry::makeId(date, period, 5, 2);
        test::await(repository.save(entry));
    }
};

// Watching from Monday 08:00 still includes the entry saved at Monday 00:00, and Friday 23:59:59
// is included while Saturday 7 March is not, although that entry is stored and remove deletes it
// by id.
TEST_F(SpecialistClassLogRepositoryTest, AWeekEndsAtFriday235959) {
    save(day(2026, 3, 2), 1);
    save(day(2026, 3, 6, QTime(23, 59, 59)), 2);
    save(day(2026, 3, 7), 3);
    test::StreamProbe<QList<SpecialistClassLogEntry>> week(
        repository.watchWeek(day(2026, 3, 2, QTime(8, 0))));
    QStringList ids;
    for (const SpecialistClassLogEntry& entry : week.latest())
        ids.append(entry.id);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"2026-03-02_1_5_2", "2026-03-06_2_5_2"}));
    EXPECT_TRUE(exists(QStringLiteral("users/%1/years/2026/specialistClassLogs/2026-03-07_3_5_2").arg(uid)));
    test::await(repository.remove(QStringLiteral("2026-03-07_3_5_2")));
    EXPECT_FALSE(exists(QStringLiteral("users/%1/years/2026/specialistClassLogs/2026-03-07_3_5_2").arg(uid)));
}

// A move to another class is one commit: after a failure the old record alone holds the period.
TEST_F(SpecialistClassLogRepositoryTest, AMoveToAnotherClassReplacesTheRecordOrChangesNothing) {
    save(day(2026, 3, 3), 4);
    const QString oldId = QStringLiteral("2026-03-03_4_5_2");
    SpecialistClassLogEntry moved;
    moved.date = day(2026, 3, 3);
    moved.period = 4;
    moved.grade = 6;
    moved.classNumber = 1;
    moved.subject = QStringLiteral("영어");
    moved.unit = QStringLiteral("3단원");
    // Moving grade 5 class 2 to grade 6 class 1 gives the new id "2026-03-03_4_6_1", so the move
    // must delete one document and create another.
    moved.id = SpecialistClassLogEntry::makeId(moved.date, 4, 6, 1);
    const QString logs = QStringLiteral("users/%1/years/2026/specialistClassLogs").arg(uid);

    cloud.faults().failCommit(1);
    EXPECT_THROW(test::await(repository.move(oldId, moved)), cloud::CloudError);
    EXPECT_EQ(idsIn(logs), QStringList{oldId});

    // After the faults are cleared, the same move leaves only the new id, carrying the new unit.
    cloud.faults().clear();
    test::await(repository.move(oldId, moved));
    EXPECT_EQ(idsIn(logs), QStringList{QStringLiteral("2026-03-03_4_6_1")});
    EXPECT_EQ(stored(logs + QStringLiteral("/2026-03-03_4_6_1")).value(QStringLiteral("unit")).toString(),
              QStringLiteral("3단원"));
}

}  // namespace
}  // namespace quillory
