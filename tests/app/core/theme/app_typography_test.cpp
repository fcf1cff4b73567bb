/*
 * Checks the app's text styles and the background fetching of web fonts. The first test reads
 * fixed size, weight and family-order values and confirms that a style accessor returns the same
 * object on every call. The second test points the font service at a loopback server through an
 * environment variable and serves one shipped font file for every family. It then loads the
 * shipped font folder, calls warmUp, and waits until the one missing family appears in the cache
 * directory.
 */
#include "app/core/theme/app_typography.h"
#include "platform/ui/fonts.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace quillory {
namespace {

using test::CannedReply;

// Every font request is answered with this shipped file's bytes, so any download yields a loadable
// font; a failed open is flagged, but empty data is still returned.
QByteArray shippedFont() {
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts/GowunDodum-Regular.ttf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(AppTypographyTest, PaperlogyStylesUsePretendardAtTheSameWeightWithKoreanFallbacks) {
    const ui::TextStyle& display = AppTypography::notionDisplay();
    EXPECT_EQ(display.families.first(), QStringLiteral("Pretendard"));
    EXPECT_EQ(display.weight, 700);
    EXPECT_EQ(display.pixelSize, 32);
    EXPECT_EQ(AppTypography::notionSubtitle().weight, 600);
    EXPECT_TRUE(display.families.contains(QStringLiteral("Noto Sans CJK KR")));
    // Adding one to the first index must give the second, so "Noto Sans CJK KR" must come directly
    // after "Noto Sans KR".
    EXPECT_EQ(display.families.indexOf(QStringLiteral("Noto Sans KR")) + 1,
              display.families.indexOf(QStringLiteral("Noto Sans CJK KR")));
    EXPECT_EQ(&AppTypography::notionBody(), &AppTypography::notionBody());  // made once, then kept
}

TEST(AppTypographyTest, WarmUpFetchesOnlyTheFamilyThatDoesNotShipAndCachesIt) {
    // Test mode keeps the cache path away from the user's real one, and the removal lets the
    // existence checks start from an empty folder.
    QStandardPaths::setTestModeEnabled(true);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/web_fonts";
    QDir(cache).removeRecursively();
    test::LoopbackHttpServer server;
    // The handler keeps the family query up to its first colon and turns spaces into underscores,
    // so "Gowun Dodum:wght@400" is answered with /files/Gowun_Dodum.ttf.
    server.setHandler(QStringLiteral("/css2"), [](const test::RecordedRequest& request) {
        const QString family =
            request.queryValue(QStringLiteral("family")).value_or(QString()).section(':', 0, 0);
        return CannedReply::text("src: url(/files/" + family.toUtf8().replace(' ', '_') + ".ttf)");
    });
    for (const char* file : {"/files/Jua.ttf", "/files/Gowun_Dodum.ttf", "/files/Gaegu.ttf"}) {
        server.setReply(QString::fromLatin1(file), CannedReply{200, shippedFont(), "font/ttf"});
    }
    test::IsolatedSettings settings;
    test::ScopedEnv address("QUILLORY_FONTS_SERVICE_URL", server.url(QStringLiteral("/css2")).toEncoded());

    // As at start: the shipped fonts first.
    ASSERT_GE(ui::loadFontFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts")), 7);
    AppTypography::warmUp();
    // No request has arrived yet when warmUp returns, so the fetch runs later instead of blocking
    // the call.
    EXPECT_TRUE(server.requests().isEmpty());  // nothing was waited for

    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(cache + "/Gaegu-400.ttf"); }));
    QStringList families;
    for (const auto& request : server.requests()) {
        if (request.path == QStringLiteral("/css2"))
            families << *request.queryValue(QStringLiteral("family"));
    }
    // Families already loaded from the shipped folder are never asked for; only Gaegu reaches the
    // service.
    EXPECT_EQ(families, QStringList{"Gaegu:wght@400"});
    EXPECT_FALSE(QFile::exists(cache + "/Jua-700.ttf"));
    EXPECT_FALSE(QFile::exists(cache + "/GowunDodum-400.ttf"));
    EXPECT_EQ(AppTypography::displayLarge().families.first(), QStringLiteral("Jua"));
    EXPECT_EQ(AppTypography::bodyMedium().families.first(), QStringLiteral("Gowun Dodum"));
    EXPECT_EQ(AppTypography::handwriting().families.first(), QStringLiteral("Gaegu"));
}

}  // namespace
}  // namespace quillory
