/*
 * These tests check two things. First, fileErrorText turns a system error number into a fixed
 * Korean sentence: some numbers share one sentence, and 0 or an unlisted number such as EDOM falls
 * to the general sentence. Second, writeWholeFile returns such a sentence for real failures on
 * disk. Each failure comes from a real condition rather than a mocked error: a system folder that
 * refuses new files, a missing parent, a folder already holding the target's name, an overlong
 * name, and a per-process file size limit. After every case the older workbook must be unchanged.
 */
#include "platform/core/whole_file.h"
#include "platform/core/file_error_text.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>

namespace quillory {
namespace {

using WholeFileTest = test::TempFolderTest;

// Korean, and none of the system's English words.
void expectKorean(const QString& text) {
    // At least one Hangul syllable must appear, so an empty or English-only message fails here.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[가-힣]")))) << text.toStdString();
    // Any Latin letter fails the check, which catches system text such as "Permission denied"
    // passed through untranslated.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << text.toStdString();
}

TEST(FileErrorTextTest, EachSystemErrorHasItsKoreanSentence) {
    const struct {
        int systemError;
        QString text;
    } cases[] = {
        {EROFS, "읽기 전용 위치라 저장할 수 없어요"},
        {EACCES, "이 폴더에 저장할 권한이 없어요"},
        {EPERM, "이 폴더에 저장할 권한이 없어요"},
        {ENOSPC, "저장 공간이 부족해요"},
#ifdef EDQUOT
        {EDQUOT, "저장 공간이 부족해요"},
#endif
        {EFBIG, "파일이 너무 커서 이 위치에 저장할 수 없어요"},
        {ENOENT, "저장할 폴더를 찾을 수 없어요"},
        {ENOTDIR, "저장할 폴더를 찾을 수 없어요"},
        {EISDIR, "같은 이름의 폴더가 있어 저장할 수 없어요"},
        {ENAMETOOLONG, "파일 이름이나 경로가 너무 길어요"},
        {EMFILE, "열린 파일이 너무 많아요. 다른 프로그램을 닫고 다시 시도해 주세요"},
        {EBUSY, "다른 프로그램이 이 파일을 쓰고 있어요"},
        {EIO, "디스크에 쓰는 중 오류가 났어요"},
        {0, "알 수 없는 이유로 파일을 쓰지 못했어요"},  // Qt failed without a system error
        {EDOM, "알 수 없는 이유로 파일을 쓰지 못했어요"},
    };
    // SCOPED_TRACE prints the error number, so a failure names the case even where several numbers
    // expect the same sentence.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.systemError);
        EXPECT_EQ(fileErrorText(each.systemError), each.text);
    }
}

#ifndef Q_OS_WIN
// Real failures of the folders a teacher may pick. The tests run as root, whom permission bits do not stop:
// /sys refuses every new file, even to root.
TEST_F(WholeFileTest, AFailedWriteSaysWhyInKoreanAndLeavesTheOlderFile) {
    // A folder named like a workbook, so writing to that path finds a directory and must give the
    // EISDIR sentence.
    QDir().mkpath(path("folder.xlsx"));
    QFile older(path("평가.xlsx"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("last week's workbook");
    older.close();
    const struct {
        QString path;
        QString reason;
        qint64 sizeLimit = 0;  // a disk that fills up after these bytes; 0 for none
    } cases[] = {
        {"/sys/평가.xlsx", "이 폴더에 저장할 권한이 없어요"},
        {path("없는 폴더/평가.xlsx"), "저장할 폴더를 찾을 수 없어요"},
        {path("folder.xlsx"), "같은 이름의 폴더가 있어 저장할 수 없어요"},
        {path(QString(300, u'가') + ".xlsx"), "파일 이름이나 경로가 너무 길어요"},
        {path("평가.xlsx"), "파일이 너무 커서 이 위치에 저장할 수 없어요", 1024},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        // The size limit lives only inside its branch, so it is lifted before the next case runs
        // and before the older file is read back.
        std::optional<QString> failure;
        if (each.sizeLimit > 0) {
            const test::FileSizeLimit fullDisk(each.sizeLimit);
            // 8000 bytes against a 1024-byte limit, so the write must stop partway rather than at
            // open.
            failure = writeWholeFile(each.path, QByteArray(8000, 'x'));
        } else {
            failure = writeWholeFile(each.path, "PK");
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, each.reason);
        expectKorean(*failure);
    }
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "last week's workbook");
    // Listing every entry, hidden ones included, shows that no failed case left a temporary or
    // partial file beside the older workbook.
    EXPECT_EQ(QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"folder.xlsx", "평가.xlsx"}));
}
#endif

}  // namespace
}  // namespace quillory
