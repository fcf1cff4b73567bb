#include "app/services/export_service.h"
#include "platform/plugins/channel_names.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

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

    engine::Messenger messenger;
    ExportService service{plugins::FileSelectorClient(messenger)};
    QVariantMap asked;
    QVariant answer;
    QTemporaryDir folder;
};

TEST_F(ExportServiceSaveTest, WritesTheBytesOverAnyFileAtTheChosenPath) {
    const QString path = folder.filePath("출결.xlsx");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer file");
    old.close();
    answer = path;

    const auto saved = test::await(service.saveFile("PK\x03\x04", kXlsxMime, "출결.xlsx"));
    EXPECT_EQ(saved, std::optional<QString>(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("PK\x03\x04"));
    EXPECT_EQ(asked.value("suggestedName").toString(), "출결.xlsx");
    EXPECT_EQ(asked.value("typeGroups").toList().first().toMap().value("label").toString(), "Excel (xlsx)");
}

TEST_F(ExportServiceSaveTest, ACancelledDialogWritesNothing) {
    answer = QVariant();
    EXPECT_EQ(test::await(service.saveFile("data", "application/pdf", "일지.pdf")), std::nullopt);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ExportServiceSaveTest, AFailedWriteReachesTheCaller) {
    answer = folder.filePath("없는 폴더/일지.pdf");
    try {
        test::await(service.saveFile("data", "application/pdf", "일지.pdf"));
        ADD_FAILURE() << "no failure";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.code(), "write-failed");
        EXPECT_TRUE(error.userMessage().startsWith("파일을 저장하지 못했어요: "));
    }
}

}  // namespace
}  // namespace quillory
