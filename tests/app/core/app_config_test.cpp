/*
 * Checks the configuration readers: period clamping, the order of environment variable, settings
 * file and built-in default, secrets that start empty, a demo password that persists, and
 * host-list parsing. Each test that reads settings first makes an IsolatedSettings so it works on
 * a file of its own, and ScopedEnv sets a variable only for its scope.
 */
#include "app/core/constants/app_config.h"

#include "tests/support/isolated_settings.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(AppConfigTest, ClampPeriodsKeepsFourToEightAndDefaultsToSix) {
    // Inputs below, inside and above the four-to-eight range: no value gives 6, both 3 and -1 give
    // 4, and 9 gives 8.
    const std::pair<std::optional<int>, int> cases[] = {
        {std::nullopt, 6}, {3, 4}, {4, 4}, {7, 7}, {8, 8}, {9, 8}, {-1, 4}};
    for (const auto& [input, expected] : cases) {
        // -100 stands for the nullopt case in the failure message.
        EXPECT_EQ(AppConfig::clampPeriods(input), expected) << (input ? *input : -100);
    }
}

TEST(AppConfigTest, EnvironmentWinsOverSettingsFileWhichWinsOverDefault) {
    test::IsolatedSettings settings;
    const QString shipped = AppConfig::loginIdDomain();
    EXPECT_FALSE(shipped.isEmpty());

    {
        // The QSettings is scoped so it is destroyed, and its value written out, before
        // loginIdDomain reads the file.
        QSettings file(settings.filePath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("auth.login_id_domain"), QStringLiteral("file.example"));
    }
    EXPECT_EQ(AppConfig::loginIdDomain(), QStringLiteral("file.example"));

    // Declared after the file value is written, so both sources are set and the environment must
    // win.
    test::ScopedEnv env("QUILLORY_AUTH_LOGIN_ID_DOMAIN", "env.example");
    EXPECT_EQ(AppConfig::loginIdDomain(), QStringLiteral("env.example"));
}

TEST(AppConfigTest, SecretsAreNotShippedInTheSource) {
    test::IsolatedSettings settings;
    EXPECT_EQ(AppConfig::neisApiKey(), std::nullopt);
    EXPECT_TRUE(AppConfig::googleClientSecret().isEmpty());

    test::ScopedEnv key("QUILLORY_NEIS_API_KEY", "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(AppConfig::neisApiKey(), QStringLiteral("0123456789abcdef0123456789abcdef"));
}

TEST(AppConfigTest, DemoPasswordIsGeneratedOnceAndKeptInTheSettingsFile) {
    test::IsolatedSettings settings;
    const QString first = AppConfig::demoPassword();
    EXPECT_GE(first.size(), 16);
    EXPECT_EQ(AppConfig::demoPassword(), first);
    EXPECT_EQ(QSettings(settings.filePath(), QSettings::IniFormat)
                  .value(QStringLiteral("demo.password"))
                  .toString(),
              first);
}

TEST(AppConfigTest, AllowedHostsAreTrimmedAndLowerCased) {
    test::IsolatedSettings settings;
    EXPECT_EQ(AppConfig::updateAllowedHosts().size(), 3);
    // Surrounding spaces, upper case and the empty entries from trailing commas must all be
    // dropped.
    test::ScopedEnv hosts("QUILLORY_UPDATE_ALLOWED_HOSTS", " A.example , b.example,,");
    EXPECT_EQ(AppConfig::updateAllowedHosts(),
              (QStringList{QStringLiteral("a.example"), QStringLiteral("b.example")}));
}

}  // namespace
}  // namespace quillory
