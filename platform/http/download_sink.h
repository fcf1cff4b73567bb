#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QSaveFile>

#include <functional>
#include <optional>

namespace quillory::http {

// Called after each chunk with the bytes received so far and the announced length (-1 when unknown).
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

// Copies a successful reply's body into a file chunk by chunk as it arrives. The file appears under its
// name only when commit() succeeds, so a failed download leaves no partial file (and keeps an older one).
// A body announced or received past `maxBytes` is stopped at once.
class DownloadSink final : public QObject {
public:
    DownloadSink(QNetworkReply* reply, const QString& filePath, DownloadProgress onProgress,
                 std::optional<qint64> maxBytes);

    // Why writing the file failed, if it did, as a Korean sentence (fileErrorText); the reply is then
    // aborted.
    const std::optional<QString>& writeError() const { return writeError_; }
    // Whether the body passed maxBytes; the reply is then aborted.
    bool tooLarge() const { return tooLarge_; }
    // Writes what is left and moves the file into place; false on failure, with writeError() set unless the
    // body was too large.
    bool commit();

private:
    void copyAvailable();
    bool openFile();
    // Drops what was written and aborts the reply.
    void stop();
    bool withinLimit(qint64 bytes);

    QNetworkReply* reply_;
    QSaveFile file_;
    DownloadProgress onProgress_;
    std::optional<qint64> maxBytes_;
    qint64 received_ = 0;
    std::optional<QString> writeError_;
    bool tooLarge_ = false;
};

}  // namespace quillory::http
