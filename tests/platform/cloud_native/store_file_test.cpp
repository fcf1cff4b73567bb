#include "platform/cloud_native/cloud_services.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quillory::cloud_native {
namespace {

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
        QList<WriteOperation> writes;
        for (int i = 0; i < 200; ++i) {
            writes.append(
                {WriteOperation::Kind::Set, {"c", QString::number(i)}, {{"text", QString(100, 'x')}}});
        }
        services.store().commit(writes);
    }
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 8 * 4096);
    file.seek(file.size() - 4096);  // a page of documents, which nothing reads at start
    file.write(QByteArray(4096, '\x5a'));
    file.seek(0);
    const QByteArray damaged = file.readAll();
    file.close();

    EXPECT_THROW(CloudServices services(options()), StorageError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(StoreFileTest, ASecondProgramOnTheSameStoreIsRefused) {
    CloudServices first(options());
    EXPECT_THROW(CloudServices second(options()), StorageError);
    first.store().commit({WriteOperation{WriteOperation::Kind::Set, {"c", "d"}, {{"n", qint64(1)}}}});
}

}  // namespace
}  // namespace quillory::cloud_native
