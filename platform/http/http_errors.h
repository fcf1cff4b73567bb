#pragma once

#include "platform/core/app_exception.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace quillory::http {

// Base of every failure of the HTTP client. userMessage() is Korean text fit to show after a caller's
// own words; message() adds what the network layer said, for the log.
class HttpError : public AppException {
public:
    const QUrl& url() const { return url_; }
    const QString& message() const { return message_; }

protected:
    HttpError(QUrl url, QString code, const QString& userMessage, const QString& detail = {});

private:
    QUrl url_;
    QString message_;
};

// The transfer itself failed: no connection, refused, reset, TLS failure.
class NetworkError : public HttpError {
public:
    NetworkError(QUrl url, QString detail);
};

// A download's body could not be written to its file (a full disk, a folder that cannot be written);
// userMessage() is the Korean reason.
class FileWriteError : public HttpError {
public:
    FileWriteError(QUrl url, const QString& reason);
};

// A time limit of the client ran out; the request was aborted.
class TimeoutError : public HttpError {
public:
    enum class Limit {
        Connect,  // no connection (and request sent) within the connection time-out
        Total,    // the whole exchange took longer than the total time-out
        Stall,    // no bytes arrived for the stall time-out while the reply came in
    };

    TimeoutError(QUrl url, Limit limit);
    Limit limit() const { return limit_; }

private:
    Limit limit_;
};

// A body went past the size the caller allows; it was stopped and no part of it was kept.
class SizeLimitError : public HttpError {
public:
    SizeLimitError(QUrl url, qint64 limit);
    qint64 limit() const { return limit_; }

private:
    qint64 limit_;
};

// The server answered with a status outside 200-299.
class StatusError : public HttpError {
public:
    StatusError(QUrl url, int status, QByteArray body, bool bodyCut = false);

    int status() const { return status_; }
    // The body, or its beginning when bodyCut(): the rest went past the client's size limit.
    const QByteArray& body() const { return body_; }
    bool bodyCut() const { return bodyCut_; }
    // The body as UTF-8 text (utf8Text): malformed bytes throw, a character the cut went through is left out.
    QString text() const;

private:
    int status_;
    QByteArray body_;
    bool bodyCut_;
};

// A body that should be JSON is not.
class MalformedJsonError : public HttpError {
public:
    MalformedJsonError(QUrl url, QString detail);
};

// A body that should be UTF-8 text holds malformed bytes.
class MalformedTextError : public HttpError {
public:
    explicit MalformedTextError(QUrl url);
};

}  // namespace quillory::http
