/*
 * Runs demo-year provisioning against the test cloud and checks what it writes under the demo
 * account's root. The fixture's start awaits provisionDemoYear for a chosen day and file, stored
 * reads one document below the root, and countOf counts a collection, so each test runs starts in
 * order and inspects the store between them. A start returns provisioned, upToDate or failed, and
 * the settings/demo_data marker's anchorWeek and version decide whether a later start writes
 * again.
 */
#include "app/features/demo/services/demo_year_provisioning.h"
#include "app/data/models/class_log_entry.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace quillory {
namespace {

using test::await;

// Path to the JSON file that ships with the app; tests that need another version or a broken file
// write their own copy into the per-test folder.
const QString kShippedFile = QStringLiteral(QUILLORY_SOURCE_DIR "/assets/demo/demo_school_year.json");
// A Wednesday: two days later is still the week anchored on the Monday two days before, while
// seven days later is the next week, so anchorWeek moves on by seven days.
const QDate kWednesday(2026, 5, 13);

class DemoYearProvisioningTest : public test::CloudTest {
protected:
    DemoProvisioning start(const QDate& today, const QString& file = kShippedFile) {
        return await(provisionDemoYear(cloud.messenger(), file, today));
    }

    std::optional<QVariantMap> stored(const QString& below) {
        return cloud.services().store().get(cloud_native::parseDocumentPath(demoRoot + below));
    }

    qsizetype countOf(const QString& collection) {
        return cloud.services()
            .store()
            .query(cloud_native::QuerySpec{.collection = demoRoot + collection})
            .size();
    }

    // The shipped file with another version, in a temporary folder.
    QString fileWithVersion(int version) {
        // Reads the shipped JSON, changes only its top-level version and writes the result as
        // demo.json in the temporary folder. EXPECT is used because ASSERT cannot appear in a
        // function that returns a value.
        QFile shipped(kShippedFile);
        EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(shipped.readAll()).object();
        root.insert("version", version);
        const QString path = folder.filePath("demo.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
        return path;
    }

    // Every path the helpers build starts here, so the checks only see data written for the demo
    // account.
    const QString demoRoot = QStringLiteral("users/") + test::CloudFixture::demoAccount().uid + "/";
    QTemporaryDir folder;
};

TEST_F(DemoYearProvisioningTest, ProvisionsOncePerWeekAndVersion) {
    EXPECT_EQ(start(kWednesday), DemoProvisioning::provisioned);
    EXPECT_EQ(countOf("students"), 24);
    EXPECT_EQ(stored("settings/demo_data")->value("anchorWeek").toString(), "2026-05-11");

    // A start that would write fails its commit: the same week must not try.
    cloud.faults().failCommit(1);
    // Had this start tried to write, the injected commit failure would have made it fail; upToDate
    // shows that the week and version matched and nothing was committed.
    EXPECT_EQ(start(kWednesday.addDays(2)), DemoProvisioning::upToDate);
    cloud.faults().clear();

    EXPECT_EQ(start(kWednesday.addDays(7)), DemoProvisioning::provisioned);
    EXPECT_EQ(stored("settings/demo_data")->value("anchorWeek").toString(), "2026-05-18");
    // Same week, but version 2: a changed version alone causes a rewrite, and the student count
    // stays 24, so the rewrite replaces the set rather than adding to it.
    EXPECT_EQ(start(kWednesday.addDays(7), fileWithVersion(2)), DemoProvisioning::provisioned);
    EXPECT_EQ(stored("settings/demo_data")->value("version").toLongLong(), 2);
    EXPECT_EQ(countOf("students"), 24);
}

TEST_F(DemoYearProvisioningTest, ANewWeekReplacesTheOldLessons) {
    const auto logOf = [](const QDate& day) {
        return "classLogs/" + ClassLogEntry::buildId(day.startOfDay(), 1);
    };
    start(kWednesday);
    // The lessons cover a span dated from the anchor week. A Monday four weeks earlier is inside
    // it and the June day is not, until a start on that June day moves the span and drops the
    // April log.
    EXPECT_TRUE(stored(logOf(QDate(2026, 4, 13))));
    EXPECT_FALSE(stored(logOf(QDate(2026, 6, 10))));

    start(QDate(2026, 6, 10));
    EXPECT_FALSE(stored(logOf(QDate(2026, 4, 13))));
    EXPECT_TRUE(stored(logOf(QDate(2026, 6, 10))));
}

TEST_F(DemoYearProvisioningTest, AFailedCommitLeavesTheOldSetAndTheNextStartTriesAgain) {
    start(kWednesday);
    const auto marker = stored("settings/demo_data");
    cloud.faults().failCommit(1);
    EXPECT_EQ(start(kWednesday.addDays(7)), DemoProvisioning::failed);
    // The marker equals the one read before the failed start, so neither version nor anchorWeek
    // changed; that is why the retry on the same day still provisions.
    EXPECT_EQ(stored("settings/demo_data"), marker);
    EXPECT_EQ(countOf("students"), 24);
    EXPECT_EQ(start(kWednesday.addDays(7)), DemoProvisioning::provisioned);
}

TEST_F(DemoYearProvisioningTest, AFaultyFileProvisionsNothing) {
    const QString path = folder.filePath("broken.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"version\": 3, \"students\": [");
    file.close();
    // A truncated JSON file and a missing file both fail, and neither leaves a marker or any
    // student behind.
    EXPECT_EQ(start(kWednesday, path), DemoProvisioning::failed);
    EXPECT_EQ(start(kWednesday, folder.filePath("missing.json")), DemoProvisioning::failed);
    EXPECT_FALSE(stored("settings/demo_data"));
    EXPECT_EQ(countOf("students"), 0);
}

TEST_F(DemoYearProvisioningTest, TheSetOutlivesARestart) {
    start(kWednesday);
    cloud.restart();
    EXPECT_EQ(countOf("students"), 24);
    EXPECT_EQ(start(kWednesday), DemoProvisioning::upToDate);
}

}  // namespace
}  // namespace quillory
