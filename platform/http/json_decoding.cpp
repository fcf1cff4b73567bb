/*
 * Parses JSON bodies inline when small and on the global thread pool when large, and turns a parse
 * error into MalformedJsonError naming the source.
 */
#include "platform/http/json_decoding.h"

#include "platform/http/http_errors.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace quillory::http {

namespace {

struct Decoded {
    QJsonDocument document;
    QJsonParseError error{};
};

Decoded parse(const QByteArray& body) {
    Decoded decoded;
    decoded.document = QJsonDocument::fromJson(body, &decoded.error);
    return decoded;
}

QFuture<Decoded> parseOnWorker(QByteArray body) {
    // The promise is shared with the worker lambda so it lives until finish() runs. start() marks
    // the future as running before the work is queued.
    auto promise = std::make_shared<QPromise<Decoded>>();
    QFuture<Decoded> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, body = std::move(body)] {
        promise->addResult(parse(body));
        promise->finish();
    });
    return future;
}

}  // namespace

QCoro::Task<QJsonDocument> decodeJson(QByteArray body, QUrl source) {
    Decoded decoded;
    // Example: a 1000-byte body parses inline. A 65536-byte body meets the threshold and goes to a
    // worker, and the coroutine resumes when its future finishes.
    if (body.size() < kBackgroundJsonDecodeBytes) {
        decoded = parse(body);
    } else {
        QFuture<Decoded> future = parseOnWorker(std::move(body));
        decoded = co_await future;
    }
    if (decoded.error.error != QJsonParseError::NoError) {
        // The detail carries Qt's error string and the byte offset where parsing stopped.
        throw MalformedJsonError(
            source,
            QStringLiteral("%1 (%2번째 바이트)").arg(decoded.error.errorString()).arg(decoded.error.offset));
    }
    co_return decoded.document;
}

}  // namespace quillory::http
