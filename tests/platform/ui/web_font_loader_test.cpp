/*
 * Runs WebFontLoader against a loopback HTTP server that gives canned replies. A load first
 * requests the style sheet, then follows its url() to the font file, and writes the file into a
 * cache folder. The tests check that errors, stalls, endless streams and an unreachable port all
 * resolve to false and leave no cache file. They also check that a family already registered with
 * QFontDatabase is never requested, while other families still are. Each test gets its own server
 * and its own cache folder.
 */
#include "platform/ui/web_font_loader.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/memory_ceiling.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

namespace quillory::ui {
namespace {

using namespace std::chrono_literals;
using test::CannedReply;
using test::LoopbackHttpServer;

// Reads a real TrueType file from the source tree, so a reply body is something a font database
// accepts; if the open fails, that is recorded as a test failure but the read still returns.
QByteArray shippedFont() {
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts/GowunDodum-Regular.ttf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The cache is a new QTemporaryDir per test, so no test sees files cached by another.
class WebFontLoaderTest : public ::testing::Test {
protected:
    LoopbackHttpServer server;
    QTemporaryDir cache;
};

TEST_F(WebFontLoaderTest, FetchesTheStyleSheetThenTheFileAndCachesIt) {
    // The url is root-relative, so the loader must resolve it against the style-sheet server's
    // address to reach the file.
    server.setReply(
        QStringLiteral("/css2"),
        CannedReply::text(
            "@font-face { font-family: 'Gaegu'; src: url(/files/gaegu.ttf) format('truetype'); }"));
    server.setReply(QStringLiteral("/files/gaegu.ttf"), CannedReply{200, shippedFont(), "font/ttf"});
    WebFontLoader loader(server.url(QStringLiteral("/css2")), cache.path());

    EXPECT_TRUE(test::await(loader.load(QStringLiteral("Gaegu"), 400)));
    // Two requests: the style sheet first, then the file it named.
    ASSERT_EQ(server.requests().size(), 2);
    // Family and weight travel together in one query value, e.g. Gaegu at 400 gives
    // "Gaegu:wght@400".
    EXPECT_EQ(server.requests().first().queryValue(QStringLiteral("family")),
              QStringLiteral("Gaegu:wght@400"));
    EXPECT_TRUE(QFile::exists(loader.cacheFilePath(QStringLiteral("Gaegu"), 400)));

    // The next start loads from the disk without asking the service.
    WebFontLoader again(server.url(QStringLiteral("/css2")), cache.path());
    EXPECT_TRUE(test::await(again.load(QStringLiteral("Gaegu"), 400)));
    // The count is still 2 after the second loader's load, so it requested nothing from the
    // service.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(WebFontLoaderTest, FailuresLeaveNothingCached) {
    struct Case {
        const char* what;
        CannedReply styleSheet;
        CannedReply file;
    };
    // Each case breaks a different stage: a 500 on the sheet, a sheet with no src url, a 404 on
    // the file, and a file body that is not a font.
    const Case cases[] = {
        {"service error", CannedReply::text("", 500), CannedReply::text("")},
        {"no font named", CannedReply::text("@font-face { font-family: 'Gaegu'; }"), CannedReply::text("")},
        {"file missing", CannedReply::text("src: url('/files/gaegu.ttf')"), CannedReply::text("", 404)},
        {"not a font", CannedReply::text("src: url('/files/gaegu.ttf')"), CannedReply::text("<html>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server and the cache folder are shared across cases, so each check also proves that
        // earlier cases left no file behind.
        server.setReply(QStringLiteral("/css2"), c.styleSheet);
        server.setReply(QStringLiteral("/files/gaegu.ttf"), c.file);
        WebFontLoader loader(server.url(QStringLiteral("/css2")), cache.path());
        EXPECT_FALSE(test::await(loader.load(QStringLiteral("Gaegu"), 400)));
        EXPECT_FALSE(QFile::exists(loader.cacheFilePath(QStringLiteral("Gaegu"), 400)));
    }
}

// A service that takes the request and never answers, or answers without end, is given up within the
// loader's limits, holding no more than the limit, and nothing is cached.
TEST_F(WebFontLoaderTest, AServiceThatNeverAnswersOrNeverStopsIsGivenUp) {
    // Each stage has 500 ms in total; the sheet may be at most 64 KiB (65,536 bytes) and the font
    // at most 1 << 20 = 1,048,576 bytes.
    const WebFontLimits limits{
        .styleSheet = {.totalTimeout = 500ms, .maxReplyBytes = 64 * 1024},
        .fontFile = {.totalTimeout = 500ms, .maxReplyBytes = qint64(1) << 20},
    };
    // A valid sheet shared by the two font cases, so those cases get past the first stage and fail
    // on the file.
    const CannedReply styleSheet = CannedReply::text("src: url('/files/gaegu.ttf')");
    struct Case {
        const char* what;
        CannedReply styleSheet;
        CannedReply file;
    };
    const Case cases[] = {
        {"style sheet never answered", CannedReply::never(), CannedReply::text("")},
        {"style sheet without end", CannedReply::endlessStream(200, "text/css"), CannedReply::text("")},
        {"font never answered", styleSheet, CannedReply::never()},
        {"font without end", styleSheet, CannedReply::endlessStream(200, "font/ttf")},
    };
    // Created once before the loop; step() labels each case, and growth() after each case must
    // stay within 16.
    test::MemoryCeiling ceiling(512);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ceiling.step(QString::fromLatin1(c.what));
        server.setReply(QStringLiteral("/css2"), c.styleSheet);
        server.setReply(QStringLiteral("/files/gaegu.ttf"), c.file);
        WebFontLoader loader(server.url(QStringLiteral("/css2")), cache.path(), limits);
        EXPECT_FALSE(test::await(loader.load(QStringLiteral("Gaegu"), 400)));
        EXPECT_FALSE(QFile::exists(loader.cacheFilePath(QStringLiteral("Gaegu"), 400)));
        // An endless reply would push growth past the bound if the loader kept reading past its
        // byte limit.
        EXPECT_LE(ceiling.growth(), 16);
    }
}

TEST_F(WebFontLoaderTest, AnUnreachableServiceIsIgnored) {
    QUrl address = server.url(QStringLiteral("/css2"));
    address.setPort(1);  // nothing listens there
    WebFontLoader loader(address, cache.path());
    // The refused connection must resolve the load to false rather than leave await waiting.
    EXPECT_FALSE(test::await(loader.load(QStringLiteral("Gaegu"), 400)));
}

TEST_F(WebFontLoaderTest, AFamilyAlreadyAvailableIsNeverFetched) {
    // Registers the Jua font in the process before the loader runs; addApplicationFont returns a
    // negative id on failure.
    ASSERT_GE(QFontDatabase::addApplicationFont(
                  QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts/Jua-Regular.ttf")),
              0);
    server.setReply(QStringLiteral("/css2"), CannedReply::text("src: url(/files/font.ttf)"));
    server.setReply(QStringLiteral("/files/font.ttf"), CannedReply{200, shippedFont(), "font/ttf"});
    WebFontLoader loader(server.url(QStringLiteral("/css2")), cache.path());

    // Both weights succeed from the registered family alone.
    for (const int weight : {400, 700})
        EXPECT_TRUE(test::await(loader.load(QStringLiteral("Jua"), weight)));
    // Not even the style sheet was requested.
    EXPECT_TRUE(server.requests().isEmpty());
    // Nothing is cached for a family that was already available.
    EXPECT_FALSE(QFile::exists(loader.cacheFilePath(QStringLiteral("Jua"), 700)));

    // Any other family still comes from the service.
    EXPECT_TRUE(test::await(loader.load(QStringLiteral("Gaegu"), 400)));
    // Gaegu still costs the two usual requests, so skipping the download depends on the family,
    // not on any earlier success.
    EXPECT_EQ(server.requests().size(), 2);
}

}  // namespace
}  // namespace quillory::ui
