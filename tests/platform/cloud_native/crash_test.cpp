#include "platform/cloud_native/document_store.h"
#include "platform/cloud_native/sqlite_database.h"
#include "tests/support/temp_folder.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

namespace quillory::cloud_native {
namespace {

constexpr int kBatchSize = 500;

class CrashTest : public test::TempFolderTest {};

// A writer killed at a random moment of a 500-document commit leaves every batch it announced, and of the
// batch it was writing either all or nothing.
TEST_F(CrashTest, AKilledWriterLeavesWholeBatchesOnly) {
    const QString file = path("store.sqlite3");
    QRandomGenerator random(20260302);
    qint64 lastAnnounced = 0;
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        QProcess writer;
        writer.start(QStringLiteral(CRASH_WRITER), {file});
        ASSERT_TRUE(writer.waitForStarted());
        // Every other run is killed only after a first commit, so that some batches go through even on a
        // slow, loaded machine; the others may die before, during or after their first one.
        if (run % 2 == 1) {
            ASSERT_TRUE(writer.waitForReadyRead(60000)) << "the writer announced no batch";
        }
        QThread::msleep(random.bounded(20, 400));
        writer.kill();
        writer.waitForFinished();
        const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (!line.isEmpty())
                lastAnnounced = std::max(lastAnnounced, line.toLongLong());
        }

        SqliteDatabase database(file);
        DocumentStore store(database);
        const QList<StoredDocument> docs = store.query(QuerySpec::fromWire({{"collection", "docs"}}));
        if (docs.isEmpty()) {
            EXPECT_EQ(lastAnnounced, 0) << "an announced batch was lost";
            continue;
        }
        ASSERT_EQ(docs.size(), kBatchSize);
        const qint64 batch = docs.first().data.value("batch").toLongLong();
        EXPECT_GE(batch, lastAnnounced) << "an announced batch was lost";
        for (const StoredDocument& doc : docs)
            ASSERT_EQ(doc.data.value("batch").toLongLong(), batch) << "a torn batch";
    }
    EXPECT_GT(lastAnnounced, 0) << "the writer never got a batch through";
}

}  // namespace
}  // namespace quillory::cloud_native
