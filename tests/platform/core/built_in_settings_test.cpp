#include "platform/core/built_in_settings.h"
#include "tests/support/file_modes.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>

namespace quillory {
namespace {

using BuiltInSettingsTest = test::TempFolderTest;

void loosen(const QString& folder, const QString& file) {
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0644), 0);
}

// Loosens the folder and the file as an older program left them, then reads or writes a setting.
void useAfterLoosening(const QString& folder, const QString& file, bool writes) {
    loosen(folder, file);
    if (writes)
        BuiltInSettings::generatedSecret("other.secret");
    else
        BuiltInSettings::value("demo.password");
}

// The settings file holds generated secrets (and may hold the Google client secret and the NEIS key).
TEST_F(BuiltInSettingsTest, OnlyItsOwnerCanReadTheFileAndItsFolder) {
    const test::ScopedUmask usualUmask(022);
    const QString folder = path("config/quillory");
    const QString file = folder + "/settings.ini";
    const test::ScopedEnv named("QUILLORY_SETTINGS_FILE", file.toUtf8());

    const QString secret = BuiltInSettings::generatedSecret("demo.password");
    EXPECT_EQ(test::permissionsOf(folder), 0700u);  // made by the program
    EXPECT_EQ(test::permissionsOf(file), 0600u);

    for (const bool writes : {false, true}) {
        SCOPED_TRACE(writes ? "written" : "only read");
        useAfterLoosening(folder, file, writes);
        EXPECT_EQ(test::permissionsOf(file), 0600u);
        // A folder that QUILLORY_SETTINGS_FILE names and the program did not make may be shared.
        EXPECT_EQ(test::permissionsOf(folder), 0755u);
        EXPECT_EQ(BuiltInSettings::value("demo.password"), secret);
    }
}

// Without QUILLORY_SETTINGS_FILE the file lies in the program's own folder of the user's configuration.
TEST_F(BuiltInSettingsTest, TheProgramsOwnFolderIsOwnerOnlyToo) {
    const test::ScopedUmask usualUmask(022);
    const test::ScopedEnv config("XDG_CONFIG_HOME", path("config").toUtf8());
    const QByteArray named = qgetenv("QUILLORY_SETTINGS_FILE");
    qunsetenv("QUILLORY_SETTINGS_FILE");
    const QString folder = path("config/quillory");
    const QString file = folder + "/settings.ini";
    ASSERT_EQ(BuiltInSettings::settingsFilePath(), file);

    const QString secret = BuiltInSettings::generatedSecret("demo.password");
    for (const bool writes : {false, true}) {
        SCOPED_TRACE(writes ? "written" : "only read");
        useAfterLoosening(folder, file, writes);
        EXPECT_EQ(test::permissionsOf(folder), 0700u);
        EXPECT_EQ(test::permissionsOf(file), 0600u);
        EXPECT_EQ(BuiltInSettings::value("demo.password"), secret);
    }
    if (!named.isEmpty())
        qputenv("QUILLORY_SETTINGS_FILE", named);
}

}  // namespace
}  // namespace quillory
#endif
