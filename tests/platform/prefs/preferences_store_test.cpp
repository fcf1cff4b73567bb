/*
 * Tests a file-backed preferences store whose setters return tasks that are awaited before
 * anything is read back, either from the same store or from a second store opened on the same
 * path. Each test runs in a temporary folder from TempFolderTest, so the file starts out missing.
 * The cases cover round-trips of awkward text, reads under the wrong type, a write whose folder
 * cannot be created, and, off Windows, owner-only modes on the file and its folder.
 */
#include "platform/prefs/preferences_store.h"

#include "tests/support/file_modes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quillory::prefs {
namespace {

using test::await;

class PreferencesStoreTest : public test::TempFolderTest {
protected:
    QString file() const { return path("preferences.ini"); }
};

TEST_F(PreferencesStoreTest, ValuesSurviveAReopen) {
    // Commas, semicolons, an equals sign, quotes, brackets, a hash, Korean text and an @Variant(
    // prefix must all come back unchanged after a reopen.
    const QString tricky = QString::fromUtf8("a, b; =\"c\" [d] #e 한글 @Variant(x)");
    {
        PreferencesStore store(file());
        await(store.setString("theme_mode", "light"));
        await(store.setString("tricky", tricky));
        await(store.setBool("left_sidebar_collapsed", false));
        await(store.setInt("count", -42));
        await(store.setString("last_login_method", "google"));
        // Setting and then removing checks that the removal is written too, so the reopened store
        // finds no key at all.
        await(store.remove("last_login_method"));
    }

    PreferencesStore reopened(file());
    EXPECT_EQ(reopened.getString("theme_mode"), "light");
    EXPECT_EQ(reopened.getString("tricky"), tricky);
    EXPECT_EQ(reopened.getBool("left_sidebar_collapsed"), false);
    EXPECT_EQ(reopened.getInt("count"), -42);
    EXPECT_FALSE(reopened.contains("last_login_method"));
    EXPECT_EQ(reopened.getString("last_login_method"), std::nullopt);
}

TEST_F(PreferencesStoreTest, AWriteIsOnDiskWhenItsTaskCompletes) {
    PreferencesStore store(file());
    await(store.setBool("right_sidebar_collapsed", true));

    // Another reader of the file sees it at once.
    EXPECT_EQ(PreferencesStore(file()).getBool("right_sidebar_collapsed"), true);
}

TEST_F(PreferencesStoreTest, ValuesOfAnotherTypeReadAsNone) {
    PreferencesStore store(file());
    await(store.setString("flag", "yes"));
    await(store.setString("number", "12abc"));
    await(store.setBool("bool", true));

    // Typed getters give nullopt instead of converting: "yes" is no bool and "12abc" no int, yet a
    // stored bool reads as the string "true".
    EXPECT_EQ(store.getBool("flag"), std::nullopt);
    EXPECT_EQ(store.getInt("number"), std::nullopt);
    EXPECT_EQ(store.getInt("bool"), std::nullopt);
    EXPECT_EQ(store.getBool("missing"), std::nullopt);
    EXPECT_EQ(store.getString("bool"), "true");
}

TEST_F(PreferencesStoreTest, AFailedWriteThrowsAndLeavesNoTrace) {
    // A regular file with the folder's name makes the folder impossible to create, so the first
    // write has to fail.
    QFile blocker(path("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PreferencesStore store(path("not-a-folder/preferences.ini"));

    EXPECT_THROW(await(store.setString("theme_mode", "dark")), PreferencesError);
    EXPECT_EQ(store.getString("theme_mode"), std::nullopt);

    // Once the file can be written again, so can the store.
    ASSERT_TRUE(blocker.remove());
    ASSERT_TRUE(QDir().mkpath(path("not-a-folder")));
    // Once the blocker is a real folder, the same store instance writes again, so a failed write
    // leaves it usable.
    EXPECT_NO_THROW(await(store.setString("theme_mode", "light")));
    EXPECT_EQ(PreferencesStore(path("not-a-folder/preferences.ini")).getString("theme_mode"), "light");
}

#ifndef Q_OS_WIN
// The file holds the NEIS key: whatever the umask, only its owner reads it or lists its folder, and an
// older folder and file that others could read are tightened once the program opens or writes them.
TEST_F(PreferencesStoreTest, OnlyItsOwnerCanReadTheFileAndItsFolder) {
    // Under umask 022, plain creation would leave read access for group and others, so seeing 0600
    // and 0700 shows the store sets the modes itself.
    const test::ScopedUmask usualUmask(022);
    const QString folder = path("config/quillory");
    const QString file = folder + "/preferences.ini";

    {
        PreferencesStore fresh(file);
        await(fresh.setString("neis_api_key", "0123456789abcdef0123456789abcdef"));
    }
    EXPECT_EQ(test::permissionsOf(folder), 0700u);
    EXPECT_EQ(test::permissionsOf(file), 0600u);

    // The first pass only opens a store and the second also writes; both must tighten modes
    // loosened to 0755 and 0644 and still read the stored key.
    for (const bool writes : {false, true}) {
        SCOPED_TRACE(writes ? "written" : "only opened");
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0644), 0);
        PreferencesStore older(file);
        if (writes)
            await(older.setString("theme_mode", "light"));
        EXPECT_EQ(test::permissionsOf(folder), 0700u);
        EXPECT_EQ(test::permissionsOf(file), 0600u);
        EXPECT_EQ(older.getString("neis_api_key"), "0123456789abcdef0123456789abcdef");
    }
}
#endif

}  // namespace
}  // namespace quillory::prefs
