#include "app/core/utils/error_text.h"

#include "app/core/utils/state_error.h"
#include "app/data/repositories/neis_exception.h"
#include "platform/cloud/auth_client.h"
#include "platform/cloud/values.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillory {
namespace {

TEST(ErrorTextTest, TakesTheOperationsOwnMessageWhereThereIsOne) {
    const struct {
        std::exception_ptr error;
        QString text;
    } cases[] = {
        {std::make_exception_ptr(cloud::CloudError("permission-denied", "쓰기 권한이 없어요")),
         QStringLiteral("쓰기 권한이 없어요")},
        {std::make_exception_ptr(cloud::CloudError("unavailable", "")), QStringLiteral("unavailable")},
        {std::make_exception_ptr(cloud::AuthError("network-request-failed", "")),
         QStringLiteral("network-request-failed")},
        {std::make_exception_ptr(StateError("SettingsRepository: 로그인된 사용자가 없습니다")),
         QStringLiteral("SettingsRepository: 로그인된 사용자가 없습니다")},
        {std::make_exception_ptr(ArgumentError("학년도는 2026~2050 범위여야 해요")),
         QStringLiteral("학년도는 2026~2050 범위여야 해요")},
        {std::make_exception_ptr(NeisException("ERROR-300", "key")),
         NeisException("ERROR-300", "key").userMessage()},
        {std::make_exception_ptr(std::runtime_error("disk full")), QStringLiteral("disk full")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorText(c.error), c.text);
}

}  // namespace
}  // namespace quillory
