/*
 * Sends GET and POST requests through one shared QNetworkAccessManager and turns each reply into a
 * coroutine task. Each request builds its QNetworkRequest through request() and resolve(), then
 * hands the reply to exchange() or downloadExchange(). These attach a ReplyWatch for the time
 * limits and a ReplyBody or DownloadSink for the body, wait for finished, and map the outcome to a
 * response or an HttpError. Replies are owned by ReplyHandle and released with deleteLater, and
 * the coroutines hold the manager so they may outlive the client.
 */
#include "platform/http/http_client.h"

#include "platform/http/json_decoding.h"
#include "platform/http/reply_body.h"
#include "platform/http/reply_watch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <QCoroNetworkReply>

namespace quillory::http {

namespace {

// Frees the object from the event loop instead of at once, so a reply or the manager is not
// deleted while one of its own signals is still being delivered.
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

using ReplyHandle = std::unique_ptr<QNetworkReply, LaterDeleter>;

// Completes once the reply has emitted finished; QCoro's waitForFinished suspends the caller until
// then.
QCoro::Task<> finished(QNetworkReply* reply) {
    auto wrapper = qCoro(reply);
    auto waiting = wrapper.waitForFinished();
    co_await waiting;
}

TimeLimits limitsOf(const HttpClientOptions& options) {
    return TimeLimits{options.connectTimeout, options.totalTimeout, options.stallTimeout};
}

// Throws what went wrong with a finished reply, if anything did. A non-2xx status is reported with as much
// of its body as the limit let in; a 2xx body past the limit is a failed transfer.
void throwIfFailed(QNetworkReply& reply, const ReplyWatch& watch, ReplyBody& body) {
    // The order matters because every abort, whether by the watch or by a size limit, also leaves
    // the reply with an error. A time-out is named first, then a non-2xx status with its possibly
    // cut body, then a 2xx body past its limit. Only what remains is a network failure.
    if (const auto limit = watch.expired())
        throw TimeoutError(reply.request().url(), *limit);
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !hasSuccessStatus(reply))
        throw StatusError(reply.request().url(), status.toInt(), body.take(), body.tooLarge());
    if (body.tooLarge())
        throw SizeLimitError(reply.request().url(), *body.maxBytes());
    // A reply that finished without any HTTP status (no headers ever came) is a network failure
    // even when error() reports none.
    if (reply.error() != QNetworkReply::NoError || !status.isValid()) {
        throw NetworkError(reply.request().url(), reply.errorString());
    }
}

// The coroutine holds the network manager, so it may outlive the client that started it.
QCoro::Task<HttpResponse> exchange([[maybe_unused]] std::shared_ptr<QNetworkAccessManager> network,
                                   ReplyHandle reply, TimeLimits limits, std::optional<qint64> maxBytes) {
    ReplyWatch watch(reply.get(), limits);
    ReplyBody body(reply.get(), maxBytes);
    auto finishing = finished(reply.get());
    co_await finishing;
    // throwIfFailed reads the rest of the body through take(), so it must run only after the reply
    // has finished.
    throwIfFailed(*reply, watch, body);
    // The response gets the reply's own URL, the address after redirects, while every error names
    // the requested URL.
    co_return HttpResponse{reply->url(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                           reply->rawHeaderPairs(), body.take()};
}

QCoro::Task<> downloadExchange([[maybe_unused]] std::shared_ptr<QNetworkAccessManager> network,
                               ReplyHandle reply, TimeLimits limits, QString filePath,
                               DownloadProgress onProgress, std::optional<qint64> maxBytes,
                               std::optional<qint64> maxErrorBytes) {
    ReplyWatch watch(reply.get(), limits);
    DownloadSink sink(reply.get(), filePath, std::move(onProgress), maxBytes);
    // Only a non-2xx body is collected in memory, under the client's limit, so a status error
    // still carries its beginning; a 2xx body goes to the file.
    ReplyBody errorBody(reply.get(), maxErrorBytes, ReplyBody::Statuses::ErrorsOnly);
    auto finishing = finished(reply.get());
    co_await finishing;
    // The sink's failures are checked first. A refused size or a failed write aborts the reply,
    // and throwIfFailed would otherwise report that abort as a network error.
    if (sink.tooLarge())
        throw SizeLimitError(reply->request().url(), *maxBytes);
    if (sink.writeError())
        throw FileWriteError(reply->request().url(), *sink.writeError());
    throwIfFailed(*reply, watch, errorBody);
    // Runs only after throwIfFailed passed, so a failed status leaves the file untouched. commit()
    // copies the last bytes still in the reply, so it can still go past maxBytes or fail to write.
    if (!sink.commit()) {
        if (sink.tooLarge())
            throw SizeLimitError(reply->request().url(), *maxBytes);
        throw FileWriteError(reply->request().url(), *sink.writeError());
    }
}

}  // namespace

// The manager is deleted through deleteLater once the client and every running exchange have
// dropped their references.
HttpClient::HttpClient(HttpClientOptions options)
    : options_(std::move(options)), network_(new QNetworkAccessManager, LaterDeleter{}) {}

HttpClient::~HttpClient() {
    // Posted, so no caller resumes inside this destructor.
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) {
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }
}

QUrl HttpClient::resolve(const QString& target, const Parameters& query) const {
    QUrl url(target);
    // A relative target keeps the base URL's scheme, host and port and extends its path. For
    // example, base path "/api/" with target "/x" drops one slash and gives "/api/x", as does
    // "/api" with "/x".
    if (url.isRelative()) {
        const QString basePath = options_.baseUrl.path();
        url = options_.baseUrl;
        url.setPath(basePath.endsWith(u'/') && target.startsWith(u'/') ? basePath.chopped(1) + target
                                                                       : basePath + target);
    }
    if (!query.isEmpty()) {
        // Both parts are already percent-encoded text, so they are joined as text. For example,
        // existing "a=1" and added "b=x%20y" give "a=1&b=x%20y". encodeQuery's output is ASCII, so
        // fromLatin1 loses nothing.
        const QString existing = url.query(QUrl::FullyEncoded);
        const QString added = QString::fromLatin1(encodeQuery(query));
        url.setQuery(existing.isEmpty() ? added : existing + u'&' + added, QUrl::StrictMode);
    }
    return url;
}

QNetworkRequest HttpClient::request(const QString& target, const Parameters& query) const {
    QNetworkRequest request(resolve(target, query));
    // When set, replaces the system's TLS settings for every request of this client.
    if (options_.tlsConfiguration)
        request.setSslConfiguration(*options_.tlsConfiguration);
    return request;
}

QCoro::Task<HttpResponse> HttpClient::get(QString target, Parameters query) {
    return exchange(network_, ReplyHandle(network_->get(request(target, query))), limitsOf(options_),
                    options_.maxReplyBytes);
}

// A non-2xx status has already thrown from get(), so only a successful body reaches the JSON
// decoder.
QCoro::Task<QJsonDocument> HttpClient::getJson(QString target, Parameters query) {
    auto fetching = get(std::move(target), std::move(query));
    const HttpResponse response = co_await fetching;
    auto decoding = decodeJson(response.body, response.url);
    co_return co_await decoding;
}

QCoro::Task<HttpResponse> HttpClient::postForm(QString target, Parameters fields) {
    // Form fields travel in the body, so the target gets no query; encodeForm keeps the fields in
    // order.
    QNetworkRequest form = request(target, {});
    form.setHeader(QNetworkRequest::ContentTypeHeader,
                   QByteArrayLiteral("application/x-www-form-urlencoded"));
    return exchange(network_, ReplyHandle(network_->post(form, encodeForm(fields))), limitsOf(options_),
                    options_.maxReplyBytes);
}

QCoro::Task<HttpResponse> HttpClient::postJson(QString target, QJsonDocument body) {
    QNetworkRequest json = request(target, {});
    json.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return exchange(network_, ReplyHandle(network_->post(json, body.toJson(QJsonDocument::Compact))),
                    limitsOf(options_), options_.maxReplyBytes);
}

QCoro::Task<> HttpClient::download(QString target, QString filePath, DownloadProgress onProgress,
                                   std::chrono::milliseconds stallTimeout, std::optional<qint64> maxBytes) {
    // A download keeps the connect limit and its own stall limit, but the total limit is zero,
    // which ReplyWatch::arm skips. The client's maxReplyBytes bounds only an error body held in
    // memory, while maxBytes bounds the file.
    const TimeLimits downloadLimits{options_.connectTimeout, {}, stallTimeout};
    return downloadExchange(network_, ReplyHandle(network_->get(request(target, {}))), downloadLimits,
                            std::move(filePath), std::move(onProgress), maxBytes, options_.maxReplyBytes);
}

}  // namespace quillory::http
