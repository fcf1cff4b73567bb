/*
 * Checks the update service's fixed rules. It covers how a version string and build number compare
 * with the running build, which manifest JSON is accepted and with what defaults, and when a
 * checksum counts as verifiable. It also covers which installer hosts are allowed and how a store
 * installation is recognised from its path. Each case feeds one literal input to a static helper
 * or to a service built from settings, then compares a single result.
 */
#include "app/services/update_service.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// The first two rows show what each version is compared against: the running build is 1.5.0 with
// build number 12, since build 13 is newer and 12 is not. Numeric parts are compared one by one,
// so 1.10.0 beats 1.5.x because 10 > 5. A missing part counts as lower, so 1.5 with build 13 ties
// 1.5.0 and is then decided by the build. A leading letter, as in v2.0.0, is never newer.
TEST(UpdateService, ComparesVersionsPartByPartThenTheBuildNumber) {
    struct Case {
        const char* version;
        int build;
        bool newer;
    };
    for (const Case& c : std::initializer_list<Case>{{"1.5.0", 13, true},
                                                     {"1.5.0", 12, false},
                                                     {"1.5.1", 1, true},
                                                     {"1.4.9", 99, false},
                                                     {"1.10.0", 0, true},
                                                     {"1.5", 13, true},
                                                     {"1.5.0.7", 12, false},
                                                     {"v2.0.0", 99, false},
                                                     {"1.x.9", 0, true},
                                                     {"2", 0, true}}) {
        // The version and build are streamed into the message because every row shares one test
        // name.
        EXPECT_EQ(UpdateService::isNewer(c.version, c.build), c.newer) << c.version << " build " << c.build;
    }
}

TEST(UpdateService, AcceptsOnlyManifestsWithTheRightTypes) {
    // The good manifest carries every known field plus an unknown "extra" array, which must be
    // ignored rather than cause a rejection.
    const QByteArray good =
        R"({"version":"1.6.0","buildNumber":13,"releaseDate":"2026-12-01","releaseNotes":"새 기능",)"
        R"("installerUrl":"https://quillory.app/setup.exe","sha256":"AB","mandatory":false,"size":73400320,)"
        R"("extra":[1.5]})";
    const auto info = UpdateInfo::fromManifest(good);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "1.6.0");
    EXPECT_EQ(info->buildNumber, 13);
    EXPECT_EQ(info->releaseNotes, QString::fromUtf8("새 기능"));
    EXPECT_EQ(info->sha256, QString("AB"));
    EXPECT_EQ(info->size, 73400320);

    // Only version, buildNumber and installerUrl are required here.
    const auto minimal =
        UpdateInfo::fromManifest(R"({"version":"1.6.0","buildNumber":13,"installerUrl":"x"})");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->releaseNotes, "");
    // sha256 and size are tested for being unset rather than empty, so an absent field stays
    // distinguishable from an empty value.
    EXPECT_FALSE(minimal->sha256);
    EXPECT_FALSE(minimal->size);

    // Each rejected manifest breaks exactly one rule. The build number is a string, null, or a
    // float even when its value is whole (13.0 and 1.3e1). Or mandatory is not a boolean, the date
    // is not a string, or size is a string, fractional or negative. Or the version is a number, a
    // required field is missing, the top level is not an object, or the text is not JSON.
    for (const char* rejected : {
             R"({"version":"1.6.0","buildNumber":"13","installerUrl":"x"})",
             R"({"version":"1.6.0","buildNumber":13.0,"installerUrl":"x"})",
             R"({"version":"1.6.0","buildNumber":1.3e1,"installerUrl":"x"})",
             R"({"version":"1.6.0","buildNumber":13,"installerUrl":"x","mandatory":"yes"})",
             R"({"version":"1.6.0","buildNumber":13,"installerUrl":"x","releaseDate":20261201})",
             R"({"version":"1.6.0","buildNumber":13,"installerUrl":"x","size":"1024"})",
             R"({"version":"1.6.0","buildNumber":13,"installerUrl":"x","size":1024.5})",
             R"({"version":"1.6.0","buildNumber":13,"installerUrl":"x","size":-1})",
             R"({"version":1.6,"buildNumber":13,"installerUrl":"x"})",
             R"({"version":"1.6.0","installerUrl":"x"})",
             R"({"version":"1.6.0","buildNumber":13})",
             R"({"version":"1.6.0","buildNumber":null,"installerUrl":"x"})",
             R"(["not an object"])",
             R"(not json)",
         }) {
        EXPECT_FALSE(UpdateInfo::fromManifest(rejected)) << rejected;
    }
}

// The integer check must read only the top-level key. A float buildNumber inside a nested object,
// or a string in releaseNotes that merely looks like one, must not cause a rejection.
TEST(UpdateService, ReadsTheBuildNumberOfTheTopLevelOnly) {
    // A nested "buildNumber" written as 1.0 does not decide; the top-level one is an integer.
    EXPECT_TRUE(UpdateInfo::fromManifest(
        R"({"notes":{"buildNumber":1.0},"version":"1.6.0","buildNumber":13,"installerUrl":"x"})"));
    EXPECT_TRUE(UpdateInfo::fromManifest(
        R"({"releaseNotes":"\"buildNumber\": 2.5","version":"1.6.0","buildNumber":13,"installerUrl":"x"})"));
}

// Only exactly 64 hex characters count. A 63-character string, a non-hex letter, an empty string
// and an absent value all fail.
TEST(UpdateService, KnowsAVerifiableChecksum) {
    EXPECT_TRUE(UpdateInfo{.sha256 = QString(64, 'A')}.hasVerifiableChecksum());
    EXPECT_FALSE(UpdateInfo{.sha256 = QString(63, 'a')}.hasVerifiableChecksum());
    EXPECT_FALSE(UpdateInfo{.sha256 = QString(64, 'g')}.hasVerifiableChecksum());
    EXPECT_FALSE(UpdateInfo{.sha256 = QString()}.hasVerifiableChecksum());
    EXPECT_FALSE(UpdateInfo{}.hasVerifiableChecksum());
}

TEST(UpdateService, AllowsInstallersOnlyFromTheAllowedHosts) {
    UpdateSettings settings;
    settings.allowedHosts = {"quillory.app", "downloads.example.org"};
    UpdateService service(settings);
    // Host matching ignores letter case and accepts http as well as https. A sibling subdomain, a
    // host that only begins with an allowed name, and a URL that does not parse are refused.
    EXPECT_TRUE(service.isAllowedInstallerUrl(QUrl("https://QUILLORY.app/setup.exe")));
    EXPECT_TRUE(service.isAllowedInstallerUrl(QUrl("http://downloads.example.org/setup.exe")));
    EXPECT_FALSE(service.isAllowedInstallerUrl(QUrl("https://evil.example.org/setup.exe")));
    EXPECT_FALSE(service.isAllowedInstallerUrl(QUrl("https://quillory.app.evil.org/setup.exe")));
    EXPECT_FALSE(service.isAllowedInstallerUrl(QUrl("not a url")));
}

TEST(UpdateService, RecognisesAStoreInstallationInAnyCase) {
    // The WindowsApps folder is found regardless of letter case and of slash direction.
    EXPECT_TRUE(UpdateService::isStoreInstallation("C:\\Program Files\\WindowsApps\\Quillory\\quillory.exe"));
    EXPECT_TRUE(UpdateService::isStoreInstallation("C:/program files/WINDOWSAPPS/q/quillory.exe"));
    EXPECT_FALSE(UpdateService::isStoreInstallation("C:\\Program Files\\Quillory\\quillory.exe"));
}

}  // namespace
}  // namespace quillory
