#pragma once

#include "platform/http/download_sink.h"
#include "platform/http/form_encoding.h"
#include "platform/http/http_errors.h"
#include "platform/http/http_response.h"

#include <QJsonDocument>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace quillory::http {

// The limits of every request a client makes. A service that accepts a request and never answers, or
// answers without end, fails it like a broken transfer; each client sets limits that fit its service.
struct HttpClientOptions {
    QUrl baseUrl;  // targets without a scheme are appended to its path
    // Time limits; zero means none.
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(10)};  // until the request is sent
    std::chrono::milliseconds totalTimeout{std::chrono::seconds(60)};    // until the whole reply is in
    std::optional<QSslConfiguration>
        tlsConfiguration;  // in place of the system's (a test trusting its own server)
    std::chrono::milliseconds stallTimeout{std::chrono::seconds(30)};  // the longest silence of the reply
    // The largest body held in memory; none means no limit. download() writes its body to a file under a
    // limit of its own, and is bounded in time by its stall time-out, not the total one.
    std::optional<qint64> maxReplyBytes = qint64(4) << 20;
};

inline constexpr std::chrono::milliseconds kDefaultStallTimeout = std::chrono::seconds(30);

// An HTTP client on the UI thread. Every request is a task that either gives a 2xx response or throws one
// of the HttpError types: TimeoutError past a time limit, SizeLimitError for a 2xx body past
// maxReplyBytes, StatusError for any other status (its body cut at maxReplyBytes). Destroying the client
// aborts the requests still running (their tasks then throw NetworkError); it never blocks.
//
// A target is either an absolute address ("https://host/x") or a path below the base address ("/x").
class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    QCoro::Task<HttpResponse> get(QString target, Parameters query = {});
    // GET, then the body decoded as JSON (large bodies off the UI thread).
    QCoro::Task<QJsonDocument> getJson(QString target, Parameters query = {});
    // POST of "application/x-www-form-urlencoded" fields, in order.
    QCoro::Task<HttpResponse> postForm(QString target, Parameters fields);
    QCoro::Task<HttpResponse> postJson(QString target, QJsonDocument body);

    // GET into a file, replacing it only once the whole body is in. Fails with TimeoutError (Stall) when no
    // byte arrives for stallTimeout, with SizeLimitError as soon as the body is announced or received past
    // maxBytes, and with StatusError on a non-2xx status; the file is then untouched. A large file may take
    // long: the client's total time-out does not apply.
    QCoro::Task<> download(QString target, QString filePath, DownloadProgress onProgress = {},
                           std::chrono::milliseconds stallTimeout = kDefaultStallTimeout,
                           std::optional<qint64> maxBytes = std::nullopt);

    // The address a target and query resolve to.
    QUrl resolve(const QString& target, const Parameters& query = {}) const;

private:
    QNetworkRequest request(const QString& target, const Parameters& query) const;

    HttpClientOptions options_;
    // Shared with the running requests, so a request may outlive the client.
    std::shared_ptr<QNetworkAccessManager> network_;
};

}  // namespace quillory::http
