/*
 * Seeds a class, a term of anecdotal records and three submission items into the fake cloud
 * through the fixture and the submission repository, then copies every file of the cloud's data
 * folder into the directory named by QUILLORY_SCREENSHOT_STORE. The test skips itself before
 * writing anything when that variable is empty, so ordinary runs leave no files behind.
 */
#include "tests/app/features/anecdotal_record/anecdotal_record_fixture.h"

#include "app/features/submission/providers/submission_providers.h"

#include <QDir>
#include <QFile>

namespace quillory {
namespace {

using Kind = AnecdotalRecordKind;
using test::await;

// The store that scripts/screenshot-record-pages starts the real program on: a class of eight with a
// term of anecdotal records and three submission items. Written only with QUILLORY_SCREENSHOT_STORE set.
class RecordPagesScreenshotStore : public test::AnecdotalRecordTest {};

TEST_F(RecordPagesScreenshotStore, Write) {
    const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOT_STORE");
    if (target.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_STORE is not set";
    // Numbers 4 to 8, one per added name, follow the fixture's own pupils; the records and toggles
    // below name pupils up to s8.
    const QStringList more{"최보람", "정우주", "강나래", "윤슬기", "한가람"};
    for (int i = 0; i < more.size(); ++i)
        seedPupil(4 + i, more[i]);
    const struct {
        const char* studentId;
        QDate date;
        Kind kind;
        const char* content;
    } records[] = {
        {"s1", QDate(2026, 4, 17), Kind::observation,
         "수학 시간에 분수의 덧셈 문제를 끝까지 풀어 보려고 여러 번 다시 시도함. 모둠 친구에게 자신이 찾은 "
         "방법을 차근차근 설명해 줌."},
        {"s2", QDate(2026, 4, 16), Kind::counseling,
         "쉬는 시간에 혼자 있는 모습이 보여 이야기를 나눔. 새 모둠에 적응하는 중이라고 하여 다음 주에 "
         "다시 이야기하기로 함."},
        {"s1", QDate(2026, 4, 14), Kind::behavior,
         "복도에서 뛰다가 친구와 부딪힘. 안전 약속을 함께 다시 읽음."},
        {"s4", QDate(2026, 4, 10), Kind::observation,
         "국어 시간 발표에서 목소리가 또렷해지고 자신감이 생김."},
        {"s3", QDate(2026, 4, 8), Kind::etc, "보건실 방문 후 조퇴. 보호자와 통화함."},
        {"s5", QDate(2026, 4, 3), Kind::behavior, "급식 시간에 친구의 식판 정리를 도와줌."},
        {"s2", QDate(2026, 3, 27), Kind::observation, "과학 실험에서 관찰 기록을 꼼꼼하게 작성함."},
        {"s6", QDate(2026, 3, 20), Kind::counseling,
         "진로 희망에 대해 이야기함. 그림 그리기를 좋아한다고 함."},
        {"s1", QDate(2026, 3, 12), Kind::observation, "학급 회의에서 의견을 조리 있게 말함."},
    };
    // Record ids follow the table's order, r1 to r9, because the index is incremented before it is
    // formatted.
    int index = 0;
    for (const auto& record : records)
        seedRecord(QStringLiteral("r%1").arg(++index), record.studentId, record.date, record.kind,
                   record.content);
    const auto repository = container.read(submissionRepositoryProvider);
    // addItem yields the new item's id, which the toggles below take to name the item they change.
    const QString report = await(repository->addItem(QStringLiteral("과학 탐구 보고서"),
                                                     QStringLiteral("관찰 일지와 사진 2장 포함"),
                                                     QDateTime(QDate(2026, 4, 24), QTime(0, 0))));
    // Five pupils are marked on the report and seven on the form below, while the third item gets
    // none, so the three items show different counts.
    for (const char* id : {"s1", "s2", "s4", "s5", "s7"})
        await(repository->toggleStudent(report, QString::fromLatin1(id), true));
    clock.advanceSecs(60);  // the list is newest first
    const QString form = await(repository->addItem(QStringLiteral("가정통신문 회신 (현장체험학습)"),
                                                   std::nullopt, QDateTime(QDate(2026, 4, 22), QTime(0, 0))));
    for (const char* id : {"s1", "s2", "s3", "s4", "s5", "s6", "s8"})
        await(repository->toggleStudent(form, QString::fromLatin1(id), true));
    clock.advanceSecs(60);
    // The third item has neither a description nor a due date.
    await(repository->addItem(QStringLiteral("독서록 1권"), std::nullopt, std::nullopt));
    // Pending events are processed before the folder is read, so work that the awaited writes
    // queued has run.
    test::drainEvents();

    const QDir from(cloud.dataFolder());
    const QDir to(target);
    // mkpath(".") creates the target directory and any missing parents, and the test stops if that
    // fails.
    ASSERT_TRUE(to.mkpath(QStringLiteral(".")));
    // QFile::copy does not overwrite, so a target that already holds a file of the same name fails
    // the test with that name.
    for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
}

}  // namespace
}  // namespace quillory
