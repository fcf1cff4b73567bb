/*
 * Checks live listeners on documents and queries. Each test signs in a new user and works under
 * `root`, that user's path. A `Recorder` subscribes to a snapshot stream and collects its values
 * and error codes. Tests either wait for deliveries with `waitUntil` or check counts right after
 * an awaited write. To show that nothing more arrived, they call `drainEvents` first, then assert
 * exact counts.
 */
#include "platform/cloud/database.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/stream_recorder.h"
#include "tests/support/wait.h"

namespace quillory::cloud {
namespace {

using test::await;
using test::Recorder;
using test::waitUntil;

class SnapshotListenerTest : public test::CloudTest {
protected:
    void SetUp() override { root = "users/" + cloud.signInNewUser().uid; }
    QString root;
};

TEST_F(SnapshotListenerTest, FirstSnapshotArrivesAfterListeningEvenForNothing) {
    // Neither path holds data yet; both listeners must still get a first snapshot.
    Recorder<DocumentSnapshot> document(cloud.db().doc(root + "/settings/school").snapshots());
    Recorder<QuerySnapshot> query(cloud.db().collection(root + "/students").snapshots());
    // Delivery is asynchronous: `snapshots()` returns before any value has been recorded.
    EXPECT_TRUE(document.values.isEmpty()) << "never inside listen()";
    ASSERT_TRUE(waitUntil([&] { return !document.values.isEmpty() && !query.values.isEmpty(); }));
    // A missing document comes as a snapshot that does not exist, and an empty collection as an
    // empty query snapshot.
    EXPECT_FALSE(document.values.first().exists());
    EXPECT_TRUE(query.values.first().empty());
}

TEST_F(SnapshotListenerTest, EveryChangingCommitDeliversAFullSnapshot) {
    auto students = cloud.db().collection(root + "/students");
    await(students.doc("s1").set({{"number", 1}, {"name", "가"}}));
    Recorder<QuerySnapshot> query(students.orderBy("number").snapshots());
    Recorder<DocumentSnapshot> document(students.doc("s1").snapshots());
    // Both first snapshots are waited for, so each later count rises by exactly one per change.
    ASSERT_TRUE(waitUntil([&] { return query.values.size() == 1 && document.values.size() == 1; }));

    await(students.doc("s2").set({{"number", 2}, {"name", "나"}}));
    // The writer's own write has been delivered by the time its write completes.
    ASSERT_EQ(query.values.size(), 2);
    EXPECT_EQ(query.values.last().size(), 2);
    // The document listener ignores writes to other documents.
    EXPECT_EQ(document.values.size(), 1) << "s1 did not change";

    await(students.doc("s1").update({{"name", "다"}}));
    ASSERT_EQ(query.values.size(), 3);
    // Ordered by number, so the first document is s1, carrying the updated name.
    EXPECT_EQ(query.values.last().docs().first().get("name").toString(), QString::fromUtf8("다"));
    ASSERT_EQ(document.values.size(), 2);
    EXPECT_EQ(document.values.last().get("name").toString(), QString::fromUtf8("다"));

    await(students.doc("s1").remove());
    // Removing the document delivers a snapshot that does not exist; the query drops to the one
    // left.
    ASSERT_EQ(document.values.size(), 3);
    EXPECT_FALSE(document.values.last().exists());
    EXPECT_EQ(query.values.last().size(), 1);
}

// Of the four commits, only the first set of s2 changes the query result: 1 initial + 1 = 2
// snapshots.
TEST_F(SnapshotListenerTest, CommitsThatDoNotChangeTheResultDeliverNothing) {
    auto students = cloud.db().collection(root + "/students");
    Recorder<QuerySnapshot> firstGrade(students.where("grade", WhereOp::EqualTo, 1).snapshots());
    ASSERT_TRUE(waitUntil([&] { return firstGrade.values.size() == 1; }));

    await(students.doc("s1").set({{"grade", 2}}));                 // same collection, not matching
    await(cloud.db().doc(root + "/timetable/1").set({{"x", 1}}));  // another collection
    await(students.doc("s2").set({{"grade", 1}}));
    await(students.doc("s2").set({{"grade", 1}}));  // the same data again
    // Runs pending events, so a delivery that should not happen would show in the count.
    test::drainEvents();
    ASSERT_EQ(firstGrade.values.size(), 2);
    EXPECT_EQ(firstGrade.values.last().size(), 1);
}

TEST_F(SnapshotListenerTest, CancellingStopsDeliveryAndCanBeRepeated) {
    auto doc = cloud.db().doc(root + "/settings/school");
    Recorder<DocumentSnapshot> document(doc.snapshots());
    ASSERT_TRUE(waitUntil([&] { return document.values.size() == 1; }));
    // A second cancel must be harmless.
    document.subscription.cancel();
    document.subscription.cancel();
    await(doc.set({{"schoolYear", 2026}}));
    test::drainEvents();
    EXPECT_EQ(document.values.size(), 1);
}

TEST_F(SnapshotListenerTest, ErrorsArriveAsStreamErrors) {
    Recorder<QuerySnapshot> bad(
        cloud.db().collection(root + "/x").where("a", WhereOp::LessThan, 1).orderBy("b").snapshots());
    // A path under another user's id is refused with permission-denied.
    Recorder<DocumentSnapshot> foreign(cloud.db().doc("users/someoneElse/settings/school").snapshots());
    ASSERT_TRUE(waitUntil([&] { return !bad.errors.isEmpty() && !foreign.errors.isEmpty(); }));
    EXPECT_EQ(bad.errors, QStringList{"invalid-argument"});
    EXPECT_EQ(foreign.errors, QStringList{"permission-denied"});
    // A refused query delivers no snapshot before its error.
    EXPECT_TRUE(bad.values.isEmpty());
}

}  // namespace
}  // namespace quillory::cloud
