#include "app/services/export_service.h"
#include "platform/plugins/channel_names.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quillory {
namespace {

using plugins::FileTypeGroup;

const QString kXlsxMime = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

TEST(ExportServiceTest, TypeGroupFollowsMimeTypeThenExtension) {
    const FileTypeGroup excel{"Excel (xlsx)", {"xlsx"}};
    const FileTypeGroup pdf{"PDF", {"pdf"}};
    const FileTypeGroup all{"All files", {}};
    struct Case {
        QString mime;
        QString name;
        FileTypeGroup expected;
    };
    const Case cases[] = {
        {kXlsxMime, "명렬표", excel},
        {"application/pdf", "수업일지.xlsx", excel},  // the workbook test comes first
        {"application/octet-stream", "수업일지.pdf", pdf},
        {"application/pdf", "수업일지", pdf},
        {"text/csv", "출결.csv", all},
        {"text/csv", "출결.XLSX", all},                           // exact comparison
        {"application/octet-stream", "archive.tar.pdf.gz", all},  // the part after the last "."
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(ExportService::typeGroupsFor(c.mime, c.name), QList<FileTypeGroup>{c.expected});
    }
}

// The file selector's channel answering with a path (or a cancel), keeping what it was asked.
class ExportServiceSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        messenger.setMethodHandler(
            plugins::channels::fileSelector,
            [this](const QString&, const QVariant& arguments, const engine::MethodReply& reply) {
                asked = arguments.toMap();
                reply.success(answer);
            });
    }

    // A file saved before, at the folder's `name`.
    QString savedBefore(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    engine::Messenger messenger;
    ExportService service{plugins::FileSelectorClient(messenger)};
    QVariantMap asked;
    QVariant answer;
    QTemporaryDir folder;
};

TEST_F(ExportServiceSaveTest, WritesTheBytesOverAnyFileAtTheChosenPath) {
    const QString path = savedBefore("출결.xlsx", "an older and longer file");
    answer = path;

    const auto saved = test::await(service.saveFile("PK\x03\x04", kXlsxMime, "출결.xlsx"));
    EXPECT_EQ(saved, std::optional<QString>(path));
    EXPECT_EQ(bytesOf(path), QByteArray("PK\x03\x04"));
    EXPECT_EQ(asked.value("suggestedName").toString(), "출결.xlsx");
    EXPECT_EQ(asked.value("typeGroups").toList().first().toMap().value("label").toString(), "Excel (xlsx)");
}

TEST_F(ExportServiceSaveTest, ACancelledDialogWritesNothing) {
    answer = QVariant();
    EXPECT_EQ(test::await(service.saveFile("data", "application/pdf", "일지.pdf")), std::nullopt);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The teacher reads why in Korean, never the system's English words ("Read-only file system").
TEST_F(ExportServiceSaveTest, AFailedWriteReachesTheCallerInKorean) {
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {folder.filePath("없는 폴더/일지.pdf"), "파일을 저장하지 못했어요: 저장할 폴더를 찾을 수 없어요"},
        {folder.path(), "파일을 저장하지 못했어요: 같은 이름의 폴더가 있어 저장할 수 없어요"},
#ifndef Q_OS_WIN
        {"/sys/일지.pdf", "파일을 저장하지 못했어요: 이 폴더에 저장할 권한이 없어요"},  // even for root
#endif
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        answer = each.path;
        try {
            test::await(service.saveFile("data", "application/pdf", "일지.pdf"));
            ADD_FAILURE() << "no failure";
        } catch (const ExportError& error) {
            EXPECT_EQ(error.code(), "write-failed");
            EXPECT_EQ(error.userMessage(), each.message);
        }
    }
}

#ifndef Q_OS_WIN
// A disk that fills up while the file is written: the older workbook there stays as it was, nothing else is
// left beside it, and the caller hears of it. (A workbook is small enough to be written in one piece, which
// the file's buffer used to hold back until its final flush, whose failure went unseen.)
TEST_F(ExportServiceSaveTest, AFullDiskLeavesTheOlderFileWholeAndReachesTheCaller) {
    const QString path = savedBefore("평가.xlsx", "the workbook saved last week");
    answer = path;

    try {
        const test::FileSizeLimit fullDisk(1024);
        test::await(service.saveFile(QByteArray(8000, 'x'), kXlsxMime, "평가.xlsx"));
        ADD_FAILURE() << "saved on a full disk";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.code(), "write-failed");
        EXPECT_EQ(error.userMessage(),
                  "파일을 저장하지 못했어요: 파일이 너무 커서 이 위치에 저장할 수 없어요");
    }
    EXPECT_EQ(bytesOf(path), QByteArray("the workbook saved last week"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"평가.xlsx"});
}
#endif

}  // namespace
}  // namespace quillory
