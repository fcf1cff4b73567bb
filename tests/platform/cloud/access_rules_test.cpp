/*
 * Checks the cloud database's access rules by trying six kinds of access on one path and
 * recording, for each, either "allowed" or the CloudError code it fails with. The six are a
 * document get, a get of its parent collection, a snapshot listen, a set, an update and a remove,
 * in that order, and the expected lists index into them. Tests compare these lists for a user's
 * own data, another user's data, a uid with extra characters appended, paths outside users, a
 * signed-out client and the read-only demo account. They also check that a live listener is cut
 * off at sign-out.
 */
#include "platform/cloud/database.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

#include <functional>

namespace quillory::cloud {
namespace {

using test::await;

// A call that returns normally counts as allowed; any exception other than CloudError passes
// through and fails the test.
QString codeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CloudError& error) {
        return error.code();
    }
    return QStringLiteral("allowed");
}

// A listen shows success only by delivering a snapshot and refusal only through onError, so this
// waits for whichever comes first; if neither arrives in time, code stays empty and the empty
// string is returned.
QString listenCode(const Stream<DocumentSnapshot>& stream) {
    QString code;
    bool delivered = false;
    const auto subscription = stream.listen({
        .onData = [&](const DocumentSnapshot&) { delivered = true; },
        .onError =
            [&](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const CloudError& e) {
                    code = e.code();
                }
            },
    });
    test::waitUntil([&] { return delivered || !code.isEmpty(); });
    return delivered ? QStringLiteral("allowed") : code;
}

class AccessRulesTest : public test::CloudTest {
protected:
    CloudDatabase& db() { return cloud.db(); }

    // Every kind of read and write on one document path.
    QStringList everyAccess(const QString& path) {
        auto doc = db().doc(path);
        return {
            codeOf([&] { await(doc.get()); }),
            codeOf([&] { await(doc.parent().get()); }),
            listenCode(doc.snapshots()),
            codeOf([&] {
                // The set runs before the update and the remove, so on an allowed path the update
                // finds a document and the remove deletes it last.
                await(doc.set({{"a", 1}}));
            }),
            codeOf([&] {
                await(doc.update({{"a", 2}}));
            }),
            codeOf([&] { await(doc.remove()); }),
        };
    }
};

// Six entries, one for each access, in everyAccess's order.
const QStringList kAllowed(6, "allowed");
const QStringList kDenied(6, "permission-denied");

TEST_F(AccessRulesTest, SignedInUsersReachOnlyTheirOwnData) {
    const QString other = cloud.signInNewUser().uid;
    const QString uid = cloud.signInNewUser().uid;

    QStringList ownProfile = kAllowed;
    ownProfile[1] = "permission-denied";  // its collection lists every user
    EXPECT_EQ(everyAccess("users/" + uid), ownProfile);
    EXPECT_EQ(everyAccess("users/" + uid + "/years/2026/students/s1"), kAllowed);
    EXPECT_EQ(everyAccess("users/" + other + "/settings/school"), kDenied);
    // Appending x to the uid checks that access is matched on the whole path segment and not on a
    // string prefix.
    EXPECT_EQ(everyAccess("users/" + uid + "x/settings/school"), kDenied) << "a prefix of another uid";
    EXPECT_EQ(everyAccess("schools/s1"), kDenied);

    // One foreign write refuses the whole batch.
    WriteBatch batch = db().batch();
    batch.set(db().doc("users/" + uid + "/a/b"), {{"a", 1}})
        .set(db().doc("users/" + other + "/a/b"), {{"a", 1}});
    EXPECT_EQ(codeOf([&] { await(batch.commit()); }), "permission-denied");
    // The caller's own document is read back to show that its half of the refused batch was not
    // applied.
    EXPECT_FALSE(await(db().doc("users/" + uid + "/a/b").get()).exists());
}

TEST_F(AccessRulesTest, NobodySignedInReachesNothing) {
    const QString uid = cloud.signInNewUser().uid;
    cloud.signOut();
    EXPECT_EQ(everyAccess("users/" + uid + "/settings/school"), kDenied);
}

TEST_F(AccessRulesTest, TheDemoAccountReadsItsDataAndWritesNothing) {
    const QString demo = test::CloudFixture::demoAccount().uid;
    cloud.seed("users/" + demo + "/students/s1", {{"name", "가"}});
    cloud.signInDemo();

    EXPECT_EQ(await(db().doc("users/" + demo + "/students/s1").get()).get("name").toString(),
              QString::fromUtf8("가"));
    EXPECT_EQ(await(db().collection("users/" + demo + "/students").get()).size(), 1);
    // mid(3) keeps only the set, update and remove results; the demo account's reads are checked
    // separately above.
    EXPECT_EQ(everyAccess("users/" + demo + "/students/s1").mid(3), kDenied.mid(3));
    // Reading the name again after the refused writes shows that they left the document unchanged.
    EXPECT_EQ(await(db().doc("users/" + demo + "/students/s1").get()).get("name").toString(),
              QString::fromUtf8("가"));
}

TEST_F(AccessRulesTest, ALiveListenerEndsWhenItsUserSignsOut) {
    const QString uid = cloud.signInNewUser().uid;
    QStringList errors;
    int snapshots = 0;
    const auto subscription = db().doc("users/" + uid + "/settings/school")
                                  .snapshots()
                                  .listen({
                                      .onData = [&](const DocumentSnapshot&) { ++snapshots; },
                                      .onError =
                                          [&](std::exception_ptr error) {
                                              try {
                                                  std::rethrow_exception(error);
                                              } catch (const CloudError& e) {
                                                  errors << e.code();
                                              }
                                          },
                                  });
    // The first snapshot shows the listener was live before the sign-out.
    ASSERT_TRUE(test::waitUntil([&] { return snapshots == 1; }));
    cloud.signOut();
    ASSERT_TRUE(test::waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{"permission-denied"});

    // After the error the listener stays ended: a later write to the same document must not raise
    // the snapshot count once pending events are drained.
    cloud.seed("users/" + uid + "/settings/school", {{"schoolYear", 2026}});
    test::drainEvents();
    EXPECT_EQ(snapshots, 1);
}

}  // namespace
}  // namespace quillory::cloud
