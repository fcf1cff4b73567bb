/*
 * Wraps NEIS error codes in an AppException. It carries a teacher-facing text chosen by code and a
 * technical text that keeps the raw code and message.
 */
#include "app/data/repositories/neis_exception.h"

namespace quillory {
namespace {

// Known codes map to fixed texts and ignore the message. Any other code shows both code and
// message: code "ERROR-500" with message "x" gives "NEIS 오류 (ERROR-500): x".
QString userMessageOf(const QString& code, const QString& message) {
    if (code == QLatin1String("ERROR-300"))
        return QStringLiteral("NEIS 인증키가 올바르지 않아요. 설정에서 다시 입력해주세요");
    if (code == QLatin1String("ERROR-290"))
        return QStringLiteral("NEIS 인증키 인증 실패. 인증키 발급 상태를 확인해주세요");
    if (code == QLatin1String("ERROR-310"))
        return QStringLiteral("필수 매개변수가 누락되었어요");
    if (code == QLatin1String("ERROR-333"))
        return QStringLiteral("잘못된 요청이에요. 학교 코드를 확인해주세요");
    if (code == QLatin1String("ERROR-336"))
        return QStringLiteral("NEIS 일일 호출 횟수를 초과했어요");
    if (code == QLatin1String("INFO-300"))
        return QStringLiteral("인증키 미등록 상태에요");
    // The system's own codes carry their text for the teacher.
    if (code == QLatin1String("parse_error") || code == QLatin1String("no_key"))
        return message;
    return QStringLiteral("NEIS 오류 (%1): %2").arg(code, message);
}

}  // namespace

// message_ keeps the raw message, while the texts passed to AppException carry the mapped and
// technical versions.
NeisException::NeisException(QString code, QString message)
    : AppException(code, userMessageOf(code, message),
                   QStringLiteral("NeisException(%1): %2").arg(code, message)),
      message_(std::move(message)) {}

}  // namespace quillory
