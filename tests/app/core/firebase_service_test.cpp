#include "app/core/services/firebase_service.h"

#include "platform/cloud/cloud_app.h"
#include "platform/engine/messenger.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// The service keeps its state for the whole process, so this one test walks through its life.
TEST(FirebaseServiceTest, StartsTheCloudOnceAndStaysUnstartedAfterAFailure) {
    test::IsolatedSettings settings;
    engine::Messenger bare;  // no cloud channels: starting fails
    cloud::CloudApp unreachable(bare);
    EXPECT_ANY_THROW(test::await(FirebaseService::initialize(&unreachable)));
    EXPECT_FALSE(FirebaseService::isInitialized());

    test::CloudFixture cloud;
    cloud::CloudApp app(cloud.messenger());
    test::await(FirebaseService::initialize(&app));
    EXPECT_TRUE(FirebaseService::isInitialized());
    EXPECT_TRUE(app.isInitialized());

    cloud::CloudApp second(bare);
    test::await(FirebaseService::initialize(&second));
    EXPECT_FALSE(second.isInitialized());
}

}  // namespace
}  // namespace quillory
