/*
 * Checks errorText, which turns any thrown value held in a std::exception_ptr into the message
 * shown to the user. The first test feeds one failure of each error type, plus a standard
 * exception and a thrown int, and requires Korean text free of developer words. The second pins
 * the exact text where an operation's own Korean message is kept or a code is mapped. The last
 * checks that each exception still carries its code, message and what() text for logs.
 */
#include "app/core/utils/error_text.h"

#include "app/core/utils/state_error.h"
#include "app/core/utils/stored_fields.h"
#include "app/core/utils/with_timeout.h"
#include "app/data/models/auth_exception.h"
#include "app/data/models/auto_adjust_apply_exception.h"
#include "app/data/models/submission_item.h"
#include "app/data/repositories/neis_exception.h"
#include "app/data/repositories/school_event_repository.h"
#include "app/services/auto_start_service.h"
#include "app/services/google_oauth_exception.h"
#include "app/services/update_service.h"
#include "platform/cloud/auth_client.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/values.h"
#include "platform/engine/channel_error.h"
#include "platform/http/http_errors.h"
#include "platform/prefs/preferences_store.h"
#include "platform/state/first_value.h"
#include "platform/state/provider_base.h"
#include "platform/xlsx/workbook_error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <stdexcept>

namespace quillory {
namespace {

// Looks for any precomposed Hangul syllable, so text mixing Korean and English passes.
bool isKorean(const QString& text) {
    // Static so the pattern is compiled once for all calls.
    static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
    return hangul.match(text).hasMatch();
}

// Takes any value, not only exceptions, so the table below can also hold the thrown int 42.
template <typename E>
std::exception_ptr failure(E error) {
    return std::make_exception_ptr(std::move(error));
}

TEST(ErrorTextTest, EveryFailureReadsAsKoreanWithoutItsDeveloperText) {
    // Only fills the constructors of the HTTP errors; no request is made.
    const QUrl url(QStringLiteral("https://example.invalid/x"));
    // Each row pairs a label for failure messages with the failure itself.
    const struct {
        const char* type;
        std::exception_ptr error;
    } cases[] = {
        {"CloudError", failure(cloud::CloudError("unavailable", "The store is closed."))},
        {"CloudError with an unknown code", failure(cloud::CloudError("internal", "SQLITE_BUSY"))},
        {"StoreRefusedError",
         failure(cloud::StoreRefusedError("failed-precondition", "locked",
                                          cloud::StoreRefusedError::Reason::InUse, "/tmp/store"))},
        {"AuthError", failure(cloud::AuthError("network-request-failed", "socket closed"))},
        {"AuthError with an unknown code",
         failure(cloud::AuthError("internal-error", "No user in the reply."))},
        {"http::NetworkError", failure(http::NetworkError(url, "Connection refused"))},
        {"http::TimeoutError", failure(http::TimeoutError(url, http::TimeoutError::Limit::Total))},
        {"http::SizeLimitError", failure(http::SizeLimitError(url, 10))},
        {"http::StatusError", failure(http::StatusError(url, 503, "busy"))},
        {"http::MalformedJsonError", failure(http::MalformedJsonError(url, "unterminated object"))},
        {"http::MalformedTextError", failure(http::MalformedTextError(url))},
        {"xlsx::WorkbookError", failure(xlsx::WorkbookError("invalid-cell", "엑셀 시트에 없는 칸이에요."))},
        {"PreferencesError", failure(prefs::PreferencesError("cannot write the preferences file /x.ini"))},
        {"engine::ChannelError", failure(engine::ChannelError("no-handler", "No handler for window.close"))},
        {"state::UnimplementedError",
         failure(state::UnimplementedError("provider must be overridden in main"))},
        {"state::StreamEndedError", failure(state::StreamEndedError())},
        {"AuthException", failure(AuthException("cancelled", "구글 로그인이 취소되었어요"))},
        {"GoogleOAuthException", failure(GoogleOAuthException::fromProviderError("access_denied"))},
        {"NeisException", failure(NeisException("ERROR-300", "인증키가 유효하지 않습니다."))},
        {"AutoStartException", failure(AutoStartException("reg-add-failed", "자동 실행 등록 중 오류: 권한"))},
        {"UpdateException", failure(UpdateException("설치파일 무결성 검증에 실패했어요"))},
        {"DuplicateSchoolEventException", failure(DuplicateSchoolEventException())},
        {"SubmissionItemDeletedException", failure(SubmissionItemDeletedException())},
        {"AutoAdjustApplyException", failure(AutoAdjustApplyException(
                                         {"a"}, 0, failure(cloud::CloudError("deadline-exceeded", "slow"))))},
        {"StateError", failure(StateError("SettingsRepository: 로그인된 사용자가 없습니다"))},
        {"ArgumentError", failure(ArgumentError("학년도는 2026~2050 범위여야 해요"))},
        {"TimeoutError", failure(TimeoutError("응답 시간이 초과되었어요"))},
        {"RecordTypeError", failure(RecordTypeError("schoolYear", "a number"))},
        {"std::runtime_error", failure(std::runtime_error("disk full"))},
        {"not an exception", failure(42)},
    };
    // A case fails when its text has no Hangul or contains any listed word; the words cover
    // type-name endings and the developer messages passed above, so raw what() text reaching the
    // user is caught.
    for (const auto& c : cases) {
        const QString text = errorText(c.error);
        EXPECT_TRUE(isKorean(text)) << c.type << ": " << text.toStdString();
        // QString::contains is case-sensitive by default, so "Error" matches type names such as
        // ArgumentError but not a lowercase "error".
        for (const char* developerWord :
             {"Exception", "Error", "disk full", "SQLITE", "socket", "Connection", "unterminated",
              "preferences file", "No handler", "overridden", "stream"})
            EXPECT_FALSE(text.contains(QLatin1String(developerWord))) << c.type << ": " << text.toStdString();
    }
}

// StateError and ArgumentError messages come back unchanged, English prefix included;
// NeisException ERROR-300 gets a fixed message while an unknown code shows the code and the server
// text; AutoAdjustApplyException shows the text of the failure it wraps; an AuthError with an
// empty message is still mapped from its code.
TEST(ErrorTextTest, KeepsTheOperationsOwnKoreanText) {
    const struct {
        std::exception_ptr error;
        QString text;
    } cases[] = {
        {failure(StateError("SettingsRepository: 로그인된 사용자가 없습니다")),
         QStringLiteral("SettingsRepository: 로그인된 사용자가 없습니다")},
        {failure(ArgumentError("학년도는 2026~2050 범위여야 해요")),
         QStringLiteral("학년도는 2026~2050 범위여야 해요")},
        {failure(NeisException("ERROR-300", "key")),
         QStringLiteral("NEIS 인증키가 올바르지 않아요. 설정에서 다시 입력해주세요")},
        {failure(NeisException("ERROR-999", "점검 중")), QStringLiteral("NEIS 오류 (ERROR-999): 점검 중")},
        {failure(DuplicateSchoolEventException()),
         QStringLiteral("같은 날짜에 같은 제목의 행사가 이미 있어요")},
        {failure(AutoAdjustApplyException({}, 0, failure(ArgumentError("범위 밖이에요")))),
         QStringLiteral("범위 밖이에요")},
        {failure(cloud::AuthError("network-request-failed", "")),
         QStringLiteral("네트워크 연결을 확인해주세요")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorText(c.error), c.text);
}

// NeisException's what() carries type, code and message; AuthException appends the email in
// brackets; CloudError's what() is only the code, a colon and the message.
TEST(ErrorTextTest, KeepsEveryCodeAndTheDeveloperTextForTheLog) {
    const NeisException neis("ERROR-300", "인증키가 유효하지 않습니다.");
    EXPECT_EQ(neis.code(), QStringLiteral("ERROR-300"));
    EXPECT_EQ(neis.message(), QStringLiteral("인증키가 유효하지 않습니다."));
    EXPECT_STREQ(neis.what(), "NeisException(ERROR-300): 인증키가 유효하지 않습니다.");
    const AuthException conflict("provider-conflict", "다른 방법으로 가입된 이메일이에요",
                                 QStringLiteral("a@b.c"));
    EXPECT_EQ(conflict.code(), QStringLiteral("provider-conflict"));
    EXPECT_EQ(conflict.email(), QStringLiteral("a@b.c"));
    EXPECT_STREQ(conflict.what(),
                 "AuthException(provider-conflict): 다른 방법으로 가입된 이메일이에요 [a@b.c]");
    const cloud::CloudError denied("permission-denied", "The demo account's data is read-only.");
    EXPECT_EQ(denied.code(), QStringLiteral("permission-denied"));
    EXPECT_STREQ(denied.what(), "permission-denied: The demo account's data is read-only.");
}

}  // namespace
}  // namespace quillory
