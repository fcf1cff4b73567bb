/*
 * Checks that write batches apply all their writes in order as one commit, and that injected
 * faults hit chosen commits. Each test writes into a new user's `students` collection. `count`
 * reads the collection size. `commitError` commits a batch and returns its error code, or "no
 * error". `faults()` numbers commits from the moment it is set up, starting at 1, and can fail or
 * delay one of them.
 */
#include "platform/cloud/database.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

#include <chrono>

namespace quillory::cloud {
namespace {

using test::await;

// Sets `*done` only once the write has replied, so a test can tell when the reply came.
QCoro::Task<> setAndMark(DocumentReference doc, bool* done) {
    auto write = doc.set({{"n", 1}});
    co_await write;
    *done = true;
}

class WriteBatchTest : public test::CloudTest {
protected:
    void SetUp() override {
        students = cloud.db().collection("users/" + cloud.signInNewUser().uid + "/students");
    }

    qsizetype count() { return await(students.get()).size(); }
    QString commitError(WriteBatch batch) {
        try {
            await(batch.commit());
        } catch (const CloudError& error) {
            return error.code();
        }
        return QStringLiteral("no error");
    }

    CollectionReference students;
};

TEST_F(WriteBatchTest, AppliesEveryWriteInOrder) {
    await(students.doc("old").set({{"n", 0}}));
    WriteBatch batch = cloud.db().batch();
    // Four writes to apply in order: a full set, a merging set that keeps `keep`, an update adding
    // `extra`, and the removal of `old`.
    batch.set(students.doc("a"), {{"n", 1}, {"keep", true}})
        .set(students.doc("a"), {{"n", 2}}, {.merge = true})
        .update(students.doc("a"), {{"extra", "x"}})
        .remove(students.doc("old"));
    EXPECT_EQ(batch.size(), 4);
    await(batch.commit());
    EXPECT_TRUE(
        test::sameFields(await(students.doc("a").get()).data(), {{"n", 2}, {"keep", true}, {"extra", "x"}}));
    EXPECT_FALSE(await(students.doc("old").get()).exists());
}

// An update of a missing document fails the whole batch, so none of the ten sets before it remain.
TEST_F(WriteBatchTest, AFailingWriteLeavesNoTrace) {
    WriteBatch batch = cloud.db().batch();
    for (int i = 0; i < 10; ++i)
        batch.set(students.doc(QString::number(i)), {{"n", i}});
    batch.update(students.doc("missing"), {{"n", 1}});
    EXPECT_EQ(commitError(batch), "not-found");
    EXPECT_EQ(count(), 0);
}

// However large, a batch is one commit: whole or not at all.
TEST_F(WriteBatchTest, ALargeBatchCommitsWholeOrNotAtAll) {
    // 1200 sets, built fresh for each commit attempt.
    const auto largeBatch = [&] {
        WriteBatch batch = cloud.db().batch();
        for (int i = 0; i < 1200; ++i)
            batch.set(students.doc(QString::number(i)), {{"n", i}});
        return batch;
    };
    // The first commit after this call fails; the retry below is the second and goes through.
    cloud.faults().failCommit(1, "unavailable");
    EXPECT_EQ(commitError(largeBatch()), "unavailable");
    EXPECT_EQ(count(), 0);

    WriteBatch whole = largeBatch();
    await(whole.commit());
    EXPECT_EQ(count(), 1200);
}

TEST_F(WriteBatchTest, InjectedFailuresHitTheChosenCommit) {
    // Commit 1 is the write of "first", commit 2 the batch, and commit 3 the write of "third".
    // Only the batch fails, leaving 2 documents.
    cloud.faults().failCommit(2, "unavailable");
    await(students.doc("first").set({{"n", 1}}));
    EXPECT_EQ(commitError(cloud.db().batch().set(students.doc("second"), {{"n", 2}})), "unavailable");
    await(students.doc("third").set({{"n", 3}}));
    EXPECT_EQ(count(), 2);
}

TEST_F(WriteBatchTest, ADelayedCommitIsVisibleBeforeItsReply) {
    using namespace std::chrono_literals;
    // Delays the reply of the next commit by 300 ms.
    cloud.faults().delayCommit(1, 300ms);
    bool replied = false;
    // The task is kept so the write can go on while the test polls.
    auto write = setAndMark(students.doc("slow"), &replied);
    // The document becomes readable before the delayed reply has arrived.
    ASSERT_TRUE(test::waitUntil([&] { return await(students.doc("slow").get()).exists(); }));
    EXPECT_FALSE(replied);
    EXPECT_TRUE(test::waitUntil([&] { return replied; }));
}

}  // namespace
}  // namespace quillory::cloud
