#pragma once

#include "platform/http/http_client.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QUrl>

namespace quillory::ui {

// What each request may take. A style sheet is about a kilobyte (tens with many subsets); a Korean font
// file a few megabytes (the largest this program ships is 7 MB).
struct WebFontLimits {
    http::HttpClientOptions styleSheet{.totalTimeout = std::chrono::seconds(30),
                                       .stallTimeout = std::chrono::seconds(15),
                                       .maxReplyBytes = 512 * 1024};
    http::HttpClientOptions fontFile{.totalTimeout = std::chrono::seconds(60),
                                     .stallTimeout = std::chrono::seconds(15),
                                     .maxReplyBytes = qint64(16) << 20};
};

// Makes font families of a web-font service available to the application. A family that is already
// available (shipped or installed) is left as it is; another is loaded from the disk cache when it was
// fetched before, else fetched in the background (style sheet, then font file) and
// cached. Nothing waits for it, and failures (offline, a bad reply) leave the family simply unavailable.
class WebFontLoader : public QObject {
    Q_OBJECT
public:
    // `serviceAddress` answers "?family=<name>:wght@<weight>" with a style sheet naming the font file.
    WebFontLoader(QUrl serviceAddress, QString cacheFolder, WebFontLimits limits = {},
                  QObject* parent = nullptr);

    // Starts loading without waiting; a family and weight asked for before is not loaded again.
    void request(const QString& family, int weight);
    // Loads one family's weight; true when the family is available to the application.
    QCoro::Task<bool> load(QString family, int weight);

    QString cacheFilePath(const QString& family, int weight) const;

private:
    // The body, or nothing when the request fails in any way.
    static QCoro::Task<QByteArray> fetch(http::HttpClientOptions limits, QUrl address);

    QUrl serviceAddress_;
    QString cacheFolder_;
    WebFontLimits limits_;
    QSet<QString> requested_;
};

}  // namespace quillory::ui
