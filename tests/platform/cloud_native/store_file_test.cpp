#include "platform/cloud_native/cloud_services.h"
#include "tests/support/file_modes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>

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
        return {path("data"),
                {"demo@quillory.test", "demo-password", "DemoUid"},
                "client",
                PasswordHasher::Cost::Minimal,
                path("preferences.ini")};
    }
    QString storeFile() const { return QDir(path("data")).filePath(CloudServices::storeFileName()); }
    QString dataFile(const QString& name) const { return QDir(path("data")).filePath(name); }
    // Leaves `bytes` as the store's file with that suffix ("-wal").
    void leave(const char* suffix, const QByteArray& bytes) const {
        QFile file(storeFile() + suffix);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Why the store is refused at start; none when it opens.
    std::optional<StoreRefused::Reason> refusalAtStart() const {
        try {
            CloudServices services(options());
        } catch (const StoreRefused& error) {
            return error.reason();
        }
        return std::nullopt;
    }
};

TEST_F(StoreFileTest, AStoreOpenedOnAWorkerIsHandedToTheThreadThatUsesIt) {
    QThread* const here = QThread::currentThread();
    auto opening = std::async(std::launch::async, [&] {
        auto services = std::make_unique<CloudServices>(options());
        services->moveToThread(here);
        return services;
    });
    const std::unique_ptr<CloudServices> services = opening.get();

    // Its queued work runs on this thread's loop: left with the worker, which has ended, it would never run.
    bool ran = false;
    QMetaObject::invokeMethod(
        &services->accounts(), [&] { ran = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(test::waitUntil([&] { return ran; }));
}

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
    QDir().mkpath(path("data"));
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
    const auto found = hashesOf(path("data"));

    try {
        CloudServices services(options());
        FAIL() << "opened a damaged store";
    } catch (const StoreRefused& error) {
        EXPECT_EQ(error.reason(), StoreRefused::Reason::Damaged) << error.what();
    }
    EXPECT_EQ(hashesOf(path("data")), found);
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
    const auto found = hashesOf(path("data"));

    for (int start = 0; start < 2; ++start) {
        try {
            CloudServices services(options());
            FAIL() << "opened a damaged store";
        } catch (const StoreRefused& error) {
            EXPECT_EQ(error.reason(), StoreRefused::Reason::Damaged) << error.what();
            EXPECT_EQ(error.filePath(), storeFile());
        }
        EXPECT_EQ(hashesOf(path("data")), found) << "start " << start;
    }
}

TEST_F(StoreFileTest, AStoreClosedCleanlyIsCheckedWithoutLeavingFilesBehindWhenRefused) {
    {
        CloudServices services(options());
        services.store().commit(documents("a", 400));
    }
    ASSERT_FALSE(QFile::exists(storeFile() + "-wal"));
    overwritePage(storeFile(), 8 * 4096);
    const auto found = hashesOf(path("data"));

    EXPECT_THROW(CloudServices services(options()), StoreRefused);
    EXPECT_EQ(hashesOf(path("data")), found);
}

// The first program's log files, which it is using, are not touched by the refused second.
TEST_F(StoreFileTest, ASecondProgramOnTheSameStoreIsRefusedAsInUse) {
    { CloudServices made(options()); }
    CloudServices first(options());
    first.store().commit(documents("c", 10));
    ASSERT_TRUE(QFile::exists(storeFile() + "-shm"));
    const auto found = hashesOf(path("data"));
    try {
        CloudServices second(options());
        FAIL() << "two programs opened one store";
    } catch (const StoreRefused& error) {
        EXPECT_EQ(error.reason(), StoreRefused::Reason::InUse) << error.what();
    }
    EXPECT_EQ(hashesOf(path("data")), found) << "the second touched the first one's files";
    first.store().commit({WriteOperation{WriteOperation::Kind::Set, {"c", "d"}, {{"n", qint64(1)}}}});
}

// A kill during start-up once left a log without one valid frame beside a sound store: only the log's
// header, or bytes that are no log at all, with or without the index of an earlier log. SQLite opens such a
// store at once (the log holds nothing), and so does the program, with every document.
TEST_F(StoreFileTest, AStoreBesideALogWithoutValidFramesOpensWithItsDocuments) {
    QByteArray logHeader;
    QByteArray staleIndex;
    { CloudServices made(options()); }
    {
        CloudServices services(options());  // a store opened again keeps its log's index in a file
        services.store().commit(documents("c", 30));
        for (auto [file, bytes] : {std::pair{"-wal", &logHeader}, std::pair{"-shm", &staleIndex}}) {
            QFile log(storeFile() + file);
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            *bytes = log.readAll();
        }
        logHeader.truncate(32);
    }
    const struct {
        const char* what;
        QByteArray log;
        std::optional<QByteArray> index;
    } cases[] = {
        {"the log's header only", logHeader, std::nullopt},
        {"the log's header only, an earlier index", logHeader, staleIndex},
        {"no log, an earlier index", QByteArray("not a log, ").repeated(100), staleIndex},
        {"no log, an empty index", QByteArray("not a log, ").repeated(100), QByteArray()},
    };
    for (const auto& left : cases) {
        SCOPED_TRACE(left.what);
        leave("-wal", left.log);
        QFile::remove(storeFile() + "-shm");
        if (left.index)
            leave("-shm", *left.index);

        CloudServices services(options());
        for (const QString& id : {QStringLiteral("0"), QStringLiteral("29")})
            EXPECT_TRUE(services.store().get({"c", id})) << id.toStdString();
    }
}

// The same log beside a damaged store: refused as damaged, and all of it left as found, the index the
// check rebuilt from the log included.
TEST_F(StoreFileTest, ADamagedStoreBesideALogWithoutValidFramesIsLeftAsFound) {
    {
        CloudServices services(options());
        services.store().commit(documents("a", 400));
    }
    overwritePage(storeFile(), 8 * 4096);
    leave("-wal", QByteArray("not a log, ").repeated(100));
    leave("-shm", QByteArray(32768, '\0'));
    const auto found = hashesOf(path("data"));

    EXPECT_EQ(refusalAtStart(), StoreRefused::Reason::Damaged);
    EXPECT_EQ(hashesOf(path("data")), found);
}

// A store that was in use and is now empty or gone is refused like a damaged one, whichever trace of
// use is left; nothing is created in its place and the session is kept.
TEST_F(StoreFileTest, AStoreEmptiedOrRemovedAfterUseIsRefusedAsLost) {
    const struct {
        const char* what;
        bool truncate;  // else removed
        QStringList removedTraces;
    } cases[] = {
        {"emptied, signed in", true, {}},
        {"removed, signed in", false, {}},
        {"emptied, only the session left", true, {"store.marker"}},
        {"emptied, only the marker left", true, {"session.json"}},
        {"removed, only the preferences left", false, {"store.marker", "session.json"}},
    };
    for (const auto& lost : cases) {
        SCOPED_TRACE(lost.what);
        QDir(path("data")).removeRecursively();
        {
            CloudServices services(options());
            services.accounts().createUser("teacher@example.com", "password123");
            services.store().commit(documents("students", 25));
        }
        QFile preferences(path("preferences.ini"));
        ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
        preferences.write("[General]\ntheme_mode=light\n");
        preferences.close();
        for (const QString& trace : lost.removedTraces)
            ASSERT_TRUE(QFile::remove(dataFile(trace)));
        if (lost.truncate) {
            QFile store(storeFile());
            ASSERT_TRUE(store.resize(0));
        } else {
            ASSERT_TRUE(QFile::remove(storeFile()));
        }
        const auto found = hashesOf(path("data"));

        try {
            CloudServices services(options());
            FAIL() << "started on a new, empty store";
        } catch (const StoreRefused& error) {
            EXPECT_EQ(error.reason(), StoreRefused::Reason::Lost) << error.what();
        }
        EXPECT_EQ(hashesOf(path("data")), found);
        QFile::remove(path("preferences.ini"));
    }
}

TEST_F(StoreFileTest, ATrueFirstStartCreatesTheStore) {
    for (const bool emptyFileFirst : {false, true}) {
        SCOPED_TRACE(emptyFileFirst ? "an empty file, nothing else" : "no folder");
        QDir(path("data")).removeRecursively();
        if (emptyFileFirst) {
            QDir().mkpath(path("data"));
            QFile(storeFile()).open(QIODevice::WriteOnly);
        }
        {
            CloudServices services(options());
            services.store().commit(documents("c", 1));
        }
        EXPECT_TRUE(QFile::exists(dataFile("store.marker")));
        CloudServices reopened(options());
        EXPECT_TRUE(reopened.store().get({"c", "0"}));
    }
}

#ifndef Q_OS_WIN
// Whatever the umask, only the owner reads the folder and the store's files; an older folder that others
// could read is tightened at start.
TEST_F(StoreFileTest, OnlyItsOwnerCanReadTheDataFolder) {
    const test::ScopedUmask usualUmask(022);
    const auto expectOwnerOnly = [&] {
        EXPECT_EQ(test::permissionsOf(path("data")), 0700u);
        const QStringList files = QDir(path("data")).entryList(QDir::Files | QDir::Hidden);
        for (const char* name : {"store.sqlite3", "store.sqlite3-wal", "store.marker", "session.json"})
            EXPECT_TRUE(files.contains(name)) << name;
        for (const QString& name : files)
            EXPECT_EQ(test::permissionsOf(dataFile(name)), 0600u) << name.toStdString();
    };
    {
        CloudServices services(options());
        services.accounts().createUser("teacher@example.com", "password123");
        services.store().commit(documents("c", 10));
        expectOwnerOnly();
    }
    ASSERT_EQ(chmod(QFile::encodeName(path("data")).constData(), 0755), 0);
    for (const QString& name : QDir(path("data")).entryList(QDir::Files))
        ASSERT_EQ(chmod(QFile::encodeName(dataFile(name)).constData(), 0644), 0);
    {
        CloudServices services(options());
        services.store().commit(documents("c", 20));
        expectOwnerOnly();
    }
}
#endif

}  // namespace
}  // namespace quillory::cloud_native
