/*
 * Exercises SemesterTaskService against a cloud test fixture with a fake clock. It adds, updates,
 * completes, reopens and deletes tasks stored under the signed-in user's 2026 semesterTasks
 * collection, and checks how the end-of-term semester is chosen from semester settings. The
 * fixture signs in a new user, keeps the auth provider listened to, and waits until the container
 * sees the sign-in, because the service writes under that uid. Stored documents are read back raw
 * and compared with whole expected maps, so a field that must be absent is checked by leaving it
 * out.
 */
#include "app/features/semester_tasks/services/semester_task_service.h"
#include "app/core/utils/stored_fields.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/semester_tasks/providers/semester_tasks_providers.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::await;
using test::sameFields;

// The fake clock starts here. Task ids are task_ plus its milliseconds since the epoch, so each
// test can name the document it just added.
const QDateTime kNow(QDate(2026, 6, 10), QTime(9, 30));

// Deadlines are stored as timestamps at midnight of their day.
QVariant midnight(const QDate& day) {
    return stored::timestamp(QDateTime(day, QTime(0, 0)));
}

class SemesterTaskServiceTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the clock, settings and cloud fixture exist
    // before uid_ is taken and before container_ refers to cloud_.
    SemesterTaskServiceTest() : uid_(cloud_.signInNewUser().uid) {
        // An empty listener keeps the auth provider alive, so its signed-in state arrives and can
        // be read.
        subscriptions_.push_back(container_.listen(authStateProvider, [](const auto&, const auto&) {}));
        test::waitUntil([&] { return isSignedInNow(); });
    }

    bool isSignedInNow() { return signedInUid(container_.read(authStateProvider)).has_value(); }
    QString taskPath(const QString& id) const {
        return QStringLiteral("users/%1/years/2026/semesterTasks/%2").arg(uid_, id);
    }
    QVariantMap stored(const QString& id) { return await(cloud_.db().doc(taskPath(id)).get()).data(); }
    SemesterTask storedTask(const QString& id) {
        return SemesterTask::fromFirestore(await(cloud_.db().doc(taskPath(id)).get()));
    }
    SemesterTaskService service() { return SemesterTaskService(container_); }

    test::FakeClock clock_{kNow};
    test::IsolatedSettings settings_;
    test::CloudFixture cloud_;
    QString uid_;
    // The preferences provider is overridden with a null store.
    state::ProviderContainer container_{{cloudAppProvider.overrideWithValue(&cloud_.app()),
                                         sharedPreferencesProvider.overrideWithValue(nullptr)}};
    std::vector<state::ProviderSubscription> subscriptions_;
};

TEST_F(SemesterTaskServiceTest, AddTrimsTheTitleAndDropsABlankMemo) {
    const QString id = "task_" + QString::number(kNow.toMSecsSinceEpoch());
    // The title is trimmed, the whitespace-only memo is not stored, and the deadline becomes
    // midnight of the given day.
    await(service().addTask("  생기부 점검  ", "생기부", QDate(2026, 7, 10), "   "));
    EXPECT_TRUE(sameFields(stored(id), {{"title", "생기부 점검"},
                                        {"category", "생기부"},
                                        {"deadline", midnight(QDate(2026, 7, 10))},
                                        {"isCompleted", false},
                                        {"createdAt", stored::timestamp(kNow)}}));

    // Five seconds on, the second task gets a distinct id. With no category or deadline, those
    // fields are absent, and the memo is trimmed at both ends, newline included.
    clock_.advanceSecs(5);
    const QString second = "task_" + QString::number(kNow.addSecs(5).toMSecsSinceEpoch());
    await(service().addTask("통지표", std::nullopt, std::nullopt, "  표지 확인 \n"));
    EXPECT_TRUE(sameFields(stored(second), {{"title", "통지표"},
                                            {"memo", "표지 확인"},
                                            {"isCompleted", false},
                                            {"createdAt", stored::timestamp(kNow.addSecs(5))}}));
}

TEST_F(SemesterTaskServiceTest, UpdateTellsALeftOutFieldFromARemovedOne) {
    await(service().addTask("평가 입력", "평가", QDate(2026, 7, 1), "국어 먼저"));
    const SemesterTask task = storedTask("task_" + QString::number(kNow.toMSecsSinceEpoch()));

    // Left out: only the title changes.
    await(service().updateTask(task, " 평가 입력 완료 "));
    EXPECT_TRUE(sameFields(stored(task.id), {{"title", "평가 입력 완료"},
                                             {"category", "평가"},
                                             {"deadline", midnight(QDate(2026, 7, 1))},
                                             {"memo", "국어 먼저"},
                                             {"isCompleted", false},
                                             {"createdAt", stored::timestamp(kNow)}}));

    // Given as none (or a blank memo): the fields are gone.
    await(service().updateTask(task, "평가 입력", std::optional<QString>(), std::optional<QDate>(),
                               std::optional<QString>("  ")));
    EXPECT_TRUE(
        sameFields(stored(task.id),
                   {{"title", "평가 입력"}, {"isCompleted", false}, {"createdAt", stored::timestamp(kNow)}}));

    // Given values replace the stored ones, and the deadline reads back as midnight of its day.
    await(service().updateTask(task, "평가 입력", std::optional<QString>("기타"),
                               std::optional<QDate>(QDate(2031, 3, 4)), std::optional<QString>("메모")));
    const SemesterTask changed = storedTask(task.id);
    EXPECT_EQ(changed.category, "기타");
    EXPECT_EQ(changed.deadline, QDateTime(QDate(2031, 3, 4), QTime(0, 0)));
    EXPECT_EQ(changed.memo, "메모");
}

// Completing stamps completedAt with the clock's time, an hour after creation here. Reopening
// deletes completedAt instead of leaving the old time.
TEST_F(SemesterTaskServiceTest, CompletingNotesTheTimeAndReopeningRemovesIt) {
    await(service().addTask("마무리", std::nullopt, std::nullopt, std::nullopt));
    const SemesterTask open = storedTask("task_" + QString::number(kNow.toMSecsSinceEpoch()));
    clock_.advanceSecs(3600);
    await(service().toggleComplete(open));
    const SemesterTask done = storedTask(open.id);
    EXPECT_TRUE(done.isCompleted);
    EXPECT_EQ(done.completedAt, kNow.addSecs(3600));
    await(service().toggleComplete(done));
    EXPECT_FALSE(stored(open.id).contains("completedAt"));
    EXPECT_FALSE(storedTask(open.id).isCompleted);

    // Deleting removes the document itself, not just its fields.
    await(service().deleteTask(open.id));
    EXPECT_FALSE(await(cloud_.db().doc(taskPath(open.id)).get()).exists());
}

TEST_F(SemesterTaskServiceTest, AHandPickedSemesterOutlastsChangedSettings) {
    // Listening keeps the effective semester recomputing as the settings document changes.
    subscriptions_.push_back(container_.listen(effectiveEndTermSemesterProvider, [](const auto&, const auto&) {}));
    const QString settingsPath = QStringLiteral("users/%1/years/2026/semesterSettings/current").arg(uid_);
    const auto seedSettings = [&](const QDate& secondStart) {
        cloud_.seed(settingsPath, {{"semester1Start", midnight(QDate(2026, 3, 2))},
                                   {"semester1End", midnight(QDate(2026, 5, 29))},
                                   {"semester2Start", midnight(secondStart)},
                                   {"semester2End", midnight(QDate(2027, 1, 8))}});
    };
    // With semester 2 starting 1 June, the clock's 10 June falls inside semester 2. Moving the
    // start to 17 August puts 10 June in the gap after semester 1 ended on 29 May, which counts as
    // semester 1.
    seedSettings(QDate(2026, 6, 1));
    EXPECT_TRUE(test::waitUntil([&] { return container_.read(effectiveEndTermSemesterProvider) == 2; }));
    seedSettings(QDate(2026, 8, 17));
    EXPECT_TRUE(test::waitUntil([&] { return container_.read(effectiveEndTermSemesterProvider) == 1; }))
        << "the summer break belongs to semester 1";

    // A hand-picked 1 wins over the settings: even after the June start is restored, the effective
    // semester stays 1.
    container_.read(selectedEndTermSemesterProvider.notifier).setState(1);
    seedSettings(QDate(2026, 6, 1));
    // Waiting until the settings provider holds the restored start means the final check cannot
    // pass on stale settings.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto stored = container_.read(semesterSettingsProvider).value();
        return stored && *stored && (*stored)->semester2Start.date() == QDate(2026, 6, 1);
    }));
    EXPECT_EQ(container_.read(effectiveEndTermSemesterProvider), 1);
}

}  // namespace
}  // namespace quillory
