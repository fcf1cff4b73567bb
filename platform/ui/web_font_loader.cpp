/*
 * Makes a font family and weight available in the application's font database by trying an
 * installed family first, then a cached file, then the web service. The web path fetches a style
 * sheet, takes the first url(...) it names and resolves it against the style sheet's address. It
 * then fetches that file, registers it and saves it to the cache. request removes duplicates by
 * cache path and starts load without awaiting it, and fetch turns an HTTP error into an empty
 * body.
 */
#include "platform/ui/web_font_loader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrlQuery>

namespace quillory::ui {
namespace {

// The first font file that a service's style sheet names (src: url(...)).
QUrl firstFontUrl(const QByteArray& styleSheet, const QUrl& base) {
    // Captures the address inside url(...), with optional quotes and spaces: url('a.ttf') gives
    // a.ttf.
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*['"]?([^'")\s]+)['"]?\s*\))"));
    const QRegularExpressionMatch match = url.match(QString::fromUtf8(styleSheet));
    if (!match.hasMatch())
        return {};
    // A relative address resolves against the style sheet's own URL.
    return base.resolved(QUrl(match.captured(1)));
}

bool registerFont(const QByteArray& data) {
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
}

}  // namespace

WebFontLoader::WebFontLoader(QUrl serviceAddress, QString cacheFolder, WebFontLimits limits, QObject* parent)
    : QObject(parent),
      serviceAddress_(std::move(serviceAddress)),
      cacheFolder_(std::move(cacheFolder)),
      limits_(std::move(limits)) {}

// Spaces are stripped from the family, so "Noto Sans" at weight 400 maps to NotoSans-400.ttf in
// the cache folder; request also uses this path as its key.
QString WebFontLoader::cacheFilePath(const QString& family, int weight) const {
    QString name = family;
    name.remove(QLatin1Char(' '));
    return QDir(cacheFolder_).filePath(QStringLiteral("%1-%2.ttf").arg(name).arg(weight));
}

void WebFontLoader::request(const QString& family, int weight) {
    const QString key = cacheFilePath(family, weight);
    // The key is recorded before loading, so a load that fails is not retried by a later request.
    if (requested_.contains(key))
        return;
    requested_.insert(key);
    // The returned task is not awaited; nothing here learns whether the load succeeded.
    load(family, weight);
}

QCoro::Task<bool> WebFontLoader::load(QString family, int weight) {
    // A family the application ships (or the system has) is never fetched.
    if (QFontDatabase::hasFamily(family))
        co_return true;
    QFile cached(cacheFilePath(family, weight));
    // A cache file that is missing or fails to register falls through to the web fetch.
    if (cached.open(QIODevice::ReadOnly) && registerFont(cached.readAll()))
        co_return true;

    QUrl styleSheetUrl = serviceAddress_;
    QUrlQuery query;
    // For "Noto Sans" at 700 the query is family=Noto Sans:wght@700, which QUrlQuery encodes into
    // the URL.
    query.addQueryItem(QStringLiteral("family"), QStringLiteral("%1:wght@%2").arg(family).arg(weight));
    styleSheetUrl.setQuery(query);
    // Nothing of the loader is touched once a request is under way.
    const QString cacheFolder = cacheFolder_;
    const QString cachePath = cacheFilePath(family, weight);
    const WebFontLimits limits = limits_;
    auto styleSheetFetch = fetch(limits.styleSheet, styleSheetUrl);
    const QByteArray styleSheet = co_await styleSheetFetch;
    const QUrl fontUrl = firstFontUrl(styleSheet, styleSheetUrl);
    // An empty or failed style-sheet fetch has no url(...) match, so the load ends here.
    if (!fontUrl.isValid() || fontUrl.isEmpty()) {
        qDebug() << "[WebFontLoader] no font for" << family << weight;
        co_return false;
    }
    auto fontFetch = fetch(limits.fontFile, fontUrl);
    const QByteArray font = co_await fontFetch;
    if (font.isEmpty() || !registerFont(font)) {
        qDebug() << "[WebFontLoader] could not load" << family << weight;
        co_return false;
    }
    // The font is registered before it is cached, so a failed cache write still leaves the family
    // available and returns true.
    QDir().mkpath(cacheFolder);
    QSaveFile file(cachePath);
    // QSaveFile writes to a temporary file and renames it on commit, so a half-written cache file
    // never takes the real name.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(font);
        file.commit();
    }
    co_return true;
}

QCoro::Task<QByteArray> WebFontLoader::fetch(http::HttpClientOptions limits, QUrl address) {
    http::HttpClient client(std::move(limits));
    try {
        auto request = client.get(address.toString(QUrl::FullyEncoded));
        const http::HttpResponse response = co_await request;
        // An HttpError thrown while awaiting is logged below, and the caller gets an empty body.
        co_return response.body;
    } catch (const http::HttpError& error) {
        qDebug().noquote() << "[WebFontLoader]" << error.message();
    }
    co_return QByteArray();
}

}  // namespace quillory::ui
