/*
 * Checks DemoDataClient::replace, which swaps the demo account's documents for a new set and a new
 * marker. The fixture seeds old demo documents and a marker. It also seeds a document of another
 * user and one of a uid that only begins with the demo uid. Tests expect the demo tree to be
 * replaced in full and nothing else touched, and any stray path or failed commit to leave
 * everything as it was. A demo uid bound to another address is refused, and the result survives a
 * restart while the demo account still cannot write. Documents are read straight from the
 * underlying store through stored().
 */
#include "platform/cloud/database.h"
#include "platform/cloud/demo_data_client.h"
#include "platform/cloud_native/sqlite_database.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

namespace quillory::cloud {
namespace {

using test::await;

// Takes the task by value and moves it into await; it returns "succeeded" when no CloudError is
// thrown.
QString errorCode(QCoro::Task<> task) {
    try {
        await(std::move(task));
    } catch (const CloudError& error) {
        return error.code();
    }
    return QStringLiteral("succeeded");
}

class DemoDataTest : public test::CloudTest {
protected:
    DemoDataTest() : demoRoot(QStringLiteral("users/") + test::CloudFixture::demoAccount().uid) {
        cloud.seed(demoRoot + "/students/old", {{"name", "예전 학생"}});
        cloud.seed(demoRoot + "/years/2025/custom_holidays/holiday_20250505", {{"name", "예전 휴일"}});
        cloud.seed(demoRoot + "/settings/demo_data", {{"version", 1}, {"anchorWeek", "2026-05-11"}});
        cloud.seed("users/someone/students/s1", {{"name", "다른 반 학생"}});
        // The demoRoot + "x" path shares the demo uid as a prefix, to show that the replacement
        // matches whole segments.
        cloud.seed(demoRoot + "x/students/s1", {{"name", "이웃 계정 학생"}});
    }

    DemoDataClient client() { return DemoDataClient(cloud.messenger()); }

    std::optional<QVariantMap> stored(const QString& path) {
        return cloud.services().store().get(cloud_native::parseDocumentPath(path));
    }

    // Every document whose content this test knows, as it is stored now.
    QList<std::optional<QVariantMap>> everything() {
        // The last entry is the path from the new set, absent before any replace, so a refused
        // replace that still created it would be caught.
        return {stored(demoRoot + "/students/old"),
                stored(demoRoot + "/years/2025/custom_holidays/holiday_20250505"),
                stored(demoRoot + "/settings/demo_data"),
                stored("users/someone/students/s1"),
                stored(demoRoot + "x/students/s1"),
                stored(demoRoot + "/students/new")};
    }

    QList<DemoDataDocument> newSet() { return {{demoRoot + "/students/new", {{"name", "새 학생"}}}}; }
    // Version 2 replaces the seeded version 1 marker.
    const QVariantMap newMarker{{"version", 2}, {"anchorWeek", "2026-05-18"}};

    const QString demoRoot;
};

TEST_F(DemoDataTest, ReplacesEverythingBelowTheDemoAccountAndNothingElse) {
    await(client().replace(newSet(), newMarker));

    EXPECT_FALSE(stored(demoRoot + "/students/old"));
    EXPECT_FALSE(stored(demoRoot + "/years/2025/custom_holidays/holiday_20250505"));
    EXPECT_TRUE(test::sameFields(*stored(demoRoot + "/students/new"), {{"name", "새 학생"}}));
    EXPECT_TRUE(test::sameFields(*await(client().marker()), newMarker));
    EXPECT_TRUE(test::sameFields(*stored("users/someone/students/s1"), {{"name", "다른 반 학생"}}));
    EXPECT_TRUE(test::sameFields(*stored(demoRoot + "x/students/s1"), {{"name", "이웃 계정 학생"}}));
}

TEST_F(DemoDataTest, APayloadWithOnePathElsewhereChangesNothing) {
    const QList<QString> strayPaths{
        "users/someone/students/s1",
        demoRoot + "x/students/s1",
        "schools/any",
    };
    const auto before = everything();
    for (const QString& stray : strayPaths) {
        SCOPED_TRACE(stray.toStdString());
        QList<DemoDataDocument> documents = newSet();
        documents.append({stray, {{"name", "덮어쓴 값"}}});
        // One stray document among valid ones refuses the whole payload.
        EXPECT_EQ(errorCode(client().replace(documents, newMarker)), "invalid-argument");
        EXPECT_EQ(everything(), before);
    }
}

TEST_F(DemoDataTest, AFailedCommitKeepsTheOldDataAndMarker) {
    const auto before = everything();
    // The injected fault makes this replace fail as unavailable; the replace after it is expected
    // to succeed.
    cloud.faults().failCommit(1);
    EXPECT_EQ(errorCode(client().replace(newSet(), newMarker)), "unavailable");
    EXPECT_EQ(everything(), before);

    await(client().replace(newSet(), newMarker));
    EXPECT_TRUE(stored(demoRoot + "/students/new"));
}

TEST_F(DemoDataTest, IsRefusedWhenTheDemoIdBelongsToAnotherAddress) {
    // The hook edits the store file before the cloud reopens it, and the UPDATE has no WHERE
    // clause, so every account, the demo one included, gets the other address.
    cloud.restart([](const QString& storeFile) {
        cloud_native::SqliteDatabase database(storeFile);
        database.execute("UPDATE accounts SET email = 'someone-else@example.com'");
    });
    const auto before = everything();
    EXPECT_EQ(errorCode(client().replace(newSet(), newMarker)), "failed-precondition");
    EXPECT_EQ(everything(), before);
}

TEST_F(DemoDataTest, TheDataOutlivesARestartAndTheDemoAccountStillCannotWrite) {
    await(client().replace(newSet(), newMarker));
    cloud.restart();
    EXPECT_TRUE(test::sameFields(*await(client().marker()), newMarker));

    cloud.signInDemo();
    auto student = cloud.db().doc(demoRoot + "/students/new");
    EXPECT_EQ(await(student.get()).get("name").toString(), "새 학생");
    // The demo account can read the data that replace wrote, but its own writes are still refused.
    EXPECT_EQ(errorCode(student.set({{"name", "고친 이름"}})), "permission-denied");
    EXPECT_EQ(errorCode(cloud.db().doc(demoRoot + "/settings/demo_data").remove()), "permission-denied");
}

}  // namespace
}  // namespace quillory::cloud
