/*
 * Builds the HTTP error types on AppException, each with a code, a user message and a log text.
 * HttpError composes the log text as the message, then ": " and the detail when there is one, then
 * the URL in brackets without its query or user info. message() keeps the same text without the
 * URL. Each subclass fixes its code and message and stores its own fields.
 */
#include "platform/http/http_errors.h"

#include "platform/http/http_response.h"

namespace quillory::http {

namespace {

QString timeoutMessage(TimeoutError::Limit limit) {
    // Picks the user message by the limit that ran out. The empty return after the switch is
    // reached only by a value outside the enum.
    switch (limit) {
        case TimeoutError::Limit::Connect:
            return QStringLiteral("서버에 연결하지 못했어요 (시간 초과)");
        case TimeoutError::Limit::Total:
            return QStringLiteral("응답 시간이 초과되었어요");
        case TimeoutError::Limit::Stall:
            return QStringLiteral("받는 중에 응답이 멈췄어요 (시간 초과)");
    }
    return {};
}

}  // namespace

HttpError::HttpError(QUrl url, QString code, const QString& userMessage, const QString& detail)
    : AppException(std::move(code), userMessage,
                   (detail.isEmpty() ? userMessage : userMessage + QStringLiteral(": ") + detail) +
                       QStringLiteral(" [") + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) + u']'),
      url_(std::move(url)),
      message_(detail.isEmpty() ? userMessage : userMessage + QStringLiteral(": ") + detail) {}

NetworkError::NetworkError(QUrl url, QString detail)
    : HttpError(std::move(url), QStringLiteral("network"), QStringLiteral("네트워크 연결을 확인해주세요"),
                detail) {}

// The Korean reason from the sink is already the user message, so no detail is added.
FileWriteError::FileWriteError(QUrl url, const QString& reason)
    : HttpError(std::move(url), QStringLiteral("file-write"), reason) {}

TimeoutError::TimeoutError(QUrl url, Limit limit)
    : HttpError(std::move(url), QStringLiteral("timeout"), timeoutMessage(limit)), limit_(limit) {}

SizeLimitError::SizeLimitError(QUrl url, qint64 limit)
    : HttpError(std::move(url), QStringLiteral("size-limit"),
                QStringLiteral("응답이 받을 수 있는 크기(%1바이트)를 넘어 받기를 멈췄어요").arg(limit)),
      limit_(limit) {}

StatusError::StatusError(QUrl url, int status, QByteArray body, bool bodyCut)
    : HttpError(std::move(url), QStringLiteral("http-status"),
                QStringLiteral("서버 오류 (HTTP %1)").arg(status)),
      status_(status),
      body_(std::move(body)),
      bodyCut_(bodyCut) {}

// bodyCut selects the stateful decoder, so a character split by the size cut is dropped instead of
// throwing MalformedTextError.
QString StatusError::text() const {
    return utf8Text(body_, url(), bodyCut_);
}

MalformedJsonError::MalformedJsonError(QUrl url, QString detail)
    : HttpError(std::move(url), QStringLiteral("malformed-json"),
                QStringLiteral("응답 형식이 올바르지 않아요"), detail) {}

MalformedTextError::MalformedTextError(QUrl url)
    : HttpError(std::move(url), QStringLiteral("malformed-text"),
                QStringLiteral("응답 글자가 올바른 UTF-8 이 아니에요")) {}

}  // namespace quillory::http
