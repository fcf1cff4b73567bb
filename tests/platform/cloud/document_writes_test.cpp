#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

namespace quillory::cloud {
namespace {

using test::await;

class DocumentWritesTest : public test::CloudTest {};

TEST_F(DocumentWritesTest, SetThenGetRoundTrips) {
    const auto user = cloud.signInNewUser();
    auto doc = cloud.db().doc("users/" + user.uid + "/settings/school");
    await(doc.set({{"a", 3}, {"b", 3.0}}));
    const auto snapshot = await(doc.get());
    EXPECT_TRUE(snapshot.exists());
    EXPECT_EQ(snapshot.get("a").typeId(), QMetaType::LongLong);
    EXPECT_EQ(snapshot.get("b").typeId(), QMetaType::Double);
}

}  // namespace
}  // namespace quillory::cloud
