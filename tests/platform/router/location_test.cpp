/*
 * Tests parsing an address into a path and an ordered list of query pairs, reading single values,
 * and printing the address back unchanged.
 */
#include "platform/router/location.h"

#include <gtest/gtest.h>

namespace quillory::router {
namespace {

TEST(LocationTest, ParsesPathAndOrderedQueryAndPrintsThemBack) {
    const Location login = Location::parse("/login?leave-demo=1&demo=0&demo=1");
    EXPECT_EQ(login.path(), "/login");
    const QList<std::pair<QString, QString>> expected{{"leave-demo", "1"}, {"demo", "0"}, {"demo", "1"}};
    EXPECT_EQ(login.query(), expected);
    // With a repeated key queryValue gives the first pair's value, "0", while query() and toString
    // keep every pair in order.
    EXPECT_EQ(login.queryValue("demo"), "0");
    EXPECT_EQ(login.queryValue("absent"), std::nullopt);
    EXPECT_EQ(login.toString(), "/login?leave-demo=1&demo=0&demo=1");

    const Location spaced = Location::parse("/search?q=%EA%B9%80 a%26b");
    EXPECT_EQ(spaced.queryValue("q"), QString::fromUtf8("김 a&b"));
    EXPECT_EQ(Location::parse(spaced.toString()), spaced);
}

TEST(LocationTest, EmptyPathIsTheRoot) {
    // An empty address, or one holding only a query, gets the root path "/".
    EXPECT_EQ(Location::parse("").toString(), "/");
    EXPECT_EQ(Location::parse("?demo=1").path(), "/");
    EXPECT_EQ(Location::parse("?demo=1").queryValue("demo"), "1");
}

}  // namespace
}  // namespace quillory::router
