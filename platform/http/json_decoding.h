#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QUrl>

#include <QCoroTask>

namespace quillory::http {

// Bodies at least this large are decoded on a worker thread so the UI stays responsive.
inline constexpr qsizetype kBackgroundJsonDecodeBytes = 64 * 1024;

// Decodes a JSON body (object or array); throws MalformedJsonError naming `source`.
QCoro::Task<QJsonDocument> decodeJson(QByteArray body, QUrl source = {});

}  // namespace quillory::http
