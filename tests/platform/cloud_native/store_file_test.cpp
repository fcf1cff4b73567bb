#include "platform/cloud_native/cloud_services.h"
#include "tests/support/temp_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

namespace quillory::cloud_native {
namespace {

// Every file of a folder by name, with the SHA-256 of its bytes.
QMap<QString, QByteArray> hashesOf(const QString& folder) {
    QMap<QString, QByteArray> hashes;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(folder).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        hashes.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    return hashes;
}

void overwritePage(const QString& path, qint64 offset) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GE(file.size(), offset + 4096);
    file.seek(offset);
    file.write(QByteArray(4096, '\x5a'));
}

QList<WriteOperation> documents(const QString& collection, int count) {
    QList<WriteOperation> writes;
    for (int i = 0; i < count; ++i) {
        writes.append(
            {WriteOperation::Kind::Set, {collection, QString::number(i)}, {{"text", QString(100, 'x')}}});
    }
    return writes;
}

class StoreFileTest : public test::TempFolderTest {
protected:
    CloudServicesOptions options() const {
        return {path(),
                {"demo@quillory.test", "demo-password", "DemoUid"},
                "client",
                PasswordHasher::Cost::Minimal};
    }
    QString storeFile() const { return QDir(path()).filePath(CloudServices::storeFileName()); }
};

TEST_F(StoreFileTest, IsCreatedOnFirstStartAndKeepsCommitsAcrossStarts) {
    {
        CloudServices services(options());
        services.store().commit({WriteOperation{WriteOperation::Kind::Set, {"c", "d"}, {{"n", qint64(1)}}}});
    }
    EXPECT_TRUE(QFile::exists(storeFile()));
    CloudServices reopened(options());
    EXPECT_EQ(reopened.store().get({"c", "d"})->value("n").toLongLong(), 1);
}

TEST_F(StoreFileTest, AFileThatIsNotAStoreIsRefusedAndLeftAlone) {
    const QByteArray garbage = QByteArray("this is not a database, but somebody's data\n").repeated(200);
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();

    try {
        CloudServices services(options());
        FAIL() << "opened a file that is not a store";
    } catch (const StorageError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(storeFile())) << error.what();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

TEST_F(StoreFileTest, ADamagedStoreIsRefusedAndLeftAlone) {
    {
        CloudServices services(options());
        services.store().commit(documents("c", 200));
    }
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 size = file.size();
    file.close();
    overwritePage(storeFile(), size - 4096);  // a page of documents, which nothing reads at start
    const auto found = hashesOf(path());

    try {
        CloudServices services(options());
        FAIL() << "opened a damaged store";
    } catch (const StoreRefused& error) {
        EXPECT_EQ(error.reason(), StoreRefused::Reason::Damaged) << error.what();
    }
    EXPECT_EQ(hashesOf(path()), found);
}

// As found after a crash: a writer killed with its log and shared-memory files still beside the store,
// and then a page of the store damaged. The refused store keeps every byte of all three files, so that
// the log's commits can still be recovered.
TEST_F(StoreFileTest, ACrashedAndDamagedStoreKeepsItsLogFilesByteForByte) {
    {
        CloudServices services(options());
        services.store().commit(documents("a", 400));  // before the crash writer's documents
    }
    QProcess writer;
    writer.start(QStringLiteral(CRASH_WRITER), {storeFile()});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(writer.waitForReadyRead(60000)) << "the writer committed nothing";
    writer.kill();
    writer.waitForFinished();
    ASSERT_TRUE(QFile::exists(storeFile() + "-wal"));
    ASSERT_TRUE(QFile::exists(storeFile() + "-shm"));
    overwritePage(storeFile(), 8 * 4096);  // among the first documents, which the log does not hold
    const auto found = hashesOf(path());

    for (int start = 0; start < 2; ++start) {
        try {
            CloudServices services(options());
            FAIL() << "opened a damaged store";
        } catch (const StoreRefused& error) {
            EXPECT_EQ(error.reason(), StoreRefused::Reason::Damaged) << error.what();
            EXPECT_EQ(error.filePath(), storeFile());
        }
        EXPECT_EQ(hashesOf(path()), found) << "start " << start;
    }
}

TEST_F(StoreFileTest, AStoreClosedCleanlyIsCheckedWithoutLeavingFilesBehindWhenRefused) {
    {
        CloudServices services(options());
        services.store().commit(documents("a", 400));
    }
    ASSERT_FALSE(QFile::exists(storeFile() + "-wal"));
    overwritePage(storeFile(), 8 * 4096);
    const auto found = hashesOf(path());

    EXPECT_THROW(CloudServices services(options()), StoreRefused);
    EXPECT_EQ(hashesOf(path()), found);
}

TEST_F(StoreFileTest, ASecondProgramOnTheSameStoreIsRefusedAsInUse) {
    CloudServices first(options());
    try {
        CloudServices second(options());
        FAIL() << "two programs opened one store";
    } catch (const StoreRefused& error) {
        EXPECT_EQ(error.reason(), StoreRefused::Reason::InUse) << error.what();
    }
    first.store().commit({WriteOperation{WriteOperation::Kind::Set, {"c", "d"}, {{"n", qint64(1)}}}});
}

}  // namespace
}  // namespace quillory::cloud_native
