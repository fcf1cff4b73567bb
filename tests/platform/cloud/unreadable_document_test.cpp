/*
 * Checks that one undecodable document in the local store is skipped by queries and refused on
 * direct access, without blocking the rest. SetUp writes 25 students, then restarts the cloud. The
 * restart hook overwrites s7's stored bytes through SQLite with bytes that do not decode. After
 * signing in again, `students` is rebuilt from the restarted database. The tests watch the `found`
 * signal of `unreadableDocuments`, query and listen to the roster, and try every read and write on
 * s7.
 */
#include "platform/cloud/database.h"
#include "platform/cloud_native/sqlite_database.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/stream_recorder.h"
#include "tests/support/wait.h"

#include <QSignalSpy>

namespace quillory::cloud {
namespace {

using test::await;
using test::Recorder;
using test::waitUntil;

// Found by a probe: one pupil whose stored bytes cannot be decoded made every query on the roster fail,
// hiding all 25. The roster now shows the other 24; the damaged one is named once and kept as it is.
class UnreadableDocumentTest : public test::CloudTest {
protected:
    // Builds s1 to s25 with `number` fields 1 to 25, then damages s7 in the store file while the
    // cloud restarts.
    void SetUp() override {
        const QString root = "users/" + cloud.signInNewUser().uid;
        students = cloud.db().collection(root + "/students");
        for (int number = 1; number <= 25; ++number)
            await(students.doc(QString("s%1").arg(number)).set({{"number", number}}));
        // Recorded before the restart, to compare with the path the warning names.
        damaged = students.doc("s7").path();
        cloud.restart([this](const QString& storeFile) {
            cloud_native::SqliteDatabase database(storeFile);
            cloud_native::SqliteStatement garble(
                database.handle(), "UPDATE documents SET data = x'bf01ff' WHERE collection = ? AND id = ?");
            garble.bind(1, students.path());
            garble.bind(2, QStringLiteral("s7"));
            garble.step();
        });
        cloud.signIn("teacher1@example.com");
        // Built again from `cloud.db()` so that later reads go to the restarted database.
        students = cloud.db().collection(students.path());
    }

    // Numbers as text, so a test can look for "7" among them.
    static QStringList numbersOf(const QuerySnapshot& snapshot) {
        QStringList numbers;
        for (const DocumentSnapshot& doc : snapshot.docs())
            numbers << doc.get("number").toString();
        return numbers;
    }

    CollectionReference students;
    QString damaged;
};

TEST_F(UnreadableDocumentTest, QueriesDeliverTheOthersAndNameTheDamagedDocumentOnce) {
    // The spy is attached before any read, so it counts every announcement.
    QSignalSpy found(&cloud.db().unreadableDocuments(), &UnreadableDocuments::found);

    Recorder<QuerySnapshot> live(students.orderBy("number").snapshots());
    ASSERT_TRUE(waitUntil([&] { return !live.values.isEmpty(); }));
    // 24 of the 25: every student but the damaged s7.
    EXPECT_EQ(live.values.last().size(), 24);
    EXPECT_FALSE(numbersOf(live.values.last()).contains("7"));
    EXPECT_TRUE(live.errors.isEmpty())
        << "the warning ended the listener: " << live.errors.join(",").toStdString();

    const QuerySnapshot once = await(students.get());
    EXPECT_EQ(once.size(), 24);

    // The listener and the one-shot query both met s7, yet it is announced only once.
    ASSERT_EQ(found.count(), 1) << "the damaged document is announced once";
    // The signal's first argument is the list of damaged document paths.
    EXPECT_EQ(found.first().first().toStringList(), QStringList{damaged});

    // The listener goes on after its warning.
    await(students.doc("s26").set({{"number", 26}}));
    // 24 readable plus the new s26 makes 25: the listener still delivers after its warning.
    ASSERT_TRUE(waitUntil([&] { return !live.values.isEmpty() && live.values.last().size() == 25; }));
}

TEST_F(UnreadableDocumentTest, ReadingOrChangingTheDamagedDocumentFailsAndKeepsIt) {
    // Awaits any task and gives its error code, or "succeeded".
    const auto codeOf = [](QCoro::Task<>&& task) {
        try {
            await(std::move(task));
        } catch (const CloudError& error) {
            return error.code();
        }
        return QStringLiteral("succeeded");
    };
    // Wraps the document read in a `Task<>` so the same `codeOf` can check it alongside the
    // writes.
    const auto read = [](DocumentReference document) -> QCoro::Task<> {
        auto get = document.get();
        co_await get;
    };
    EXPECT_EQ(codeOf(read(students.doc("s7"))), "data-loss");
    // A merging set needs the old content, so it fails like a read.
    EXPECT_EQ(codeOf(students.doc("s7").set({{"name", "가"}}, {.merge = true})), "data-loss");
    EXPECT_EQ(codeOf(students.doc("s7").update({{"name", "가"}})), "data-loss");
    // A listener on s7 gets data-loss as a stream error.
    Recorder<DocumentSnapshot> document(students.doc("s7").snapshots());
    ASSERT_TRUE(waitUntil([&] { return !document.errors.isEmpty(); }));
    EXPECT_EQ(document.errors.first(), "data-loss");

    // Entering the pupil again replaces what could not be read.
    await(students.doc("s7").set({{"number", 7}}));
    // A plain set replaces the unreadable bytes without reading them, making s7 readable and the
    // roster whole again (25).
    EXPECT_EQ(await(students.doc("s7").get()).get("number").toLongLong(), 7);
    EXPECT_EQ(await(students.get()).size(), 25);
}

}  // namespace
}  // namespace quillory::cloud
