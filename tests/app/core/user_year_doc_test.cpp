/*
 * Checks the year document path built for a user id and a year. Ordinary accounts get
 * users/<uid>/years/<year> from both functions. For the demo account's id, userYearDocPath
 * collapses to users/<uid>, and only explicitYearDocPath keeps the year segment. The demo id comes
 * from AppConfig and can be overridden through the environment, so each test isolates settings
 * before reading it.
 */
#include "app/core/utils/user_year_doc.h"

#include "app/core/constants/app_config.h"
#include "tests/support/isolated_settings.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(UserYearDocTest, YearDocumentIsBelowTheUserExceptForTheDemoAccount) {
    test::IsolatedSettings settings;
    const QString demo = AppConfig::demoUid();
    struct Case {
        QString uid;
        int year;
        QString yearDoc;
        QString explicitDoc;
    };
    const Case cases[] = {
        {QStringLiteral("u1"), 2026, QStringLiteral("users/u1/years/2026"),
         QStringLiteral("users/u1/years/2026")},
        {QStringLiteral("u1"), 2050, QStringLiteral("users/u1/years/2050"),
         QStringLiteral("users/u1/years/2050")},
        {demo, 2026, QStringLiteral("users/") + demo,
         QStringLiteral("users/") + demo + QStringLiteral("/years/2026")},
        {demo, 2031, QStringLiteral("users/") + demo,
         QStringLiteral("users/") + demo + QStringLiteral("/years/2031")},
        // Only the exact id is the demo account.
        {demo.toLower(), 2026, QStringLiteral("users/") + demo.toLower() + QStringLiteral("/years/2026"),
         QStringLiteral("users/") + demo.toLower() + QStringLiteral("/years/2026")},
    };
    for (const Case& c : cases) {
        // Each expectation is tagged with the uid, because the demo cases and the lowercased case
        // differ only in that id.
        EXPECT_EQ(userYearDocPath(c.uid, c.year), c.yearDoc) << c.uid.toStdString();
        EXPECT_EQ(explicitYearDocPath(c.uid, c.year), c.explicitDoc) << c.uid.toStdString();
    }
}

TEST(UserYearDocTest, DemoAccountIdIsASetting) {
    test::IsolatedSettings settings;
    // With QUILLORY_DEMO_UID set for this scope, "OtherDemo" counts as the demo account, so its
    // path loses the year just as the default demo id's does.
    test::ScopedEnv demo("QUILLORY_DEMO_UID", "OtherDemo");
    EXPECT_EQ(userYearDocPath(QStringLiteral("OtherDemo"), 2026), QStringLiteral("users/OtherDemo"));
}

}  // namespace
}  // namespace quillory
