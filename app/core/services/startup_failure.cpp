/*
 * Turns a start-up failure into the three texts of the error page. ofStep passes a step's own
 * words through with no advice. ofStore picks three texts by the store's refusal reason: a
 * summary, what was left untouched and what to do next. It joins the last two with the file's
 * location into the advice, and the error's own message becomes the technical details.
 */
#include "app/core/services/startup_failure.h"

#include "platform/cloud/cloud_app.h"

#include <QDir>

namespace quillory {

// The empty braces leave advice empty, which the struct marks as nothing to suggest.
StartupFailure StartupFailure::ofStep(const QString& step, const QString& details) {
    return StartupFailure{step, {}, details};
}

StartupFailure StartupFailure::ofStore(const cloud::StoreRefusedError& error) {
    using Reason = cloud::StoreRefusedError::Reason;
    // The path is shown with the platform's own separators, so on Windows it reads with
    // backslashes as the file manager shows it.
    const QString where = QStringLiteral("파일 위치: %1").arg(QDir::toNativeSeparators(error.filePath()));
    QString summary;
    QString kept;
    QString next;
    switch (error.reason()) {
        case Reason::Damaged:
            summary = QStringLiteral("데이터 파일이 손상되어 열지 않았어요.");
            kept = QStringLiteral(
                "데이터 파일과 같은 폴더의 기록 파일은 찾은 그대로 두었어요. 아무것도 지우거나 "
                "고치지 않았어요.");
            next = QStringLiteral(
                "백업해 둔 복사본이 있으면 이 파일을 복사본으로 바꾼 뒤 프로그램을 다시 "
                "시작해 주세요. 복사본이 없으면 이 폴더를 그대로 보관한 채 도움을 "
                "요청해 주세요.");
            break;
        case Reason::Lost:
            summary = QStringLiteral("데이터 파일이 비어 있거나 없어졌어요.");
            kept = QStringLiteral(
                "이 컴퓨터에서 쓰던 기록이 있어 빈 파일로 새로 시작하지 않았어요. 폴더에 "
                "남은 파일은 그대로 두었어요.");
            next = QStringLiteral("백업해 둔 복사본을 이 위치에 넣은 뒤 프로그램을 다시 시작해 주세요.");
            break;
        case Reason::InUse:
            summary = QStringLiteral("다른 프로그램이 데이터 파일을 쓰고 있어요.");
            kept = QStringLiteral("데이터 파일은 그대로 두었어요.");
            next = QStringLiteral(
                "이 파일을 쓰고 있는 프로그램(백업 프로그램 등)을 닫은 뒤 다시 시작해 "
                "주세요.");
            break;
        case Reason::Unusable:
            summary = QStringLiteral("데이터 파일을 열 수 없어요.");
            kept = QStringLiteral("데이터 파일은 그대로 두었어요.");
            next = QStringLiteral("폴더의 권한과 디스크의 남은 공간을 확인한 뒤 다시 시작해 주세요.");
            break;
    }
    // The advice reads: what was kept, then the location, then the next step, each separated by a
    // blank line.
    return StartupFailure{summary, kept + QStringLiteral("\n\n") + where + QStringLiteral("\n\n") + next,
                          error.message()};
}

}  // namespace quillory
