#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace quillory {

// Streams one HTTP response into a file, reporting progress, and gives up when no bytes arrive for
// the stall time. Emits finished() once, with failure() telling what went wrong, if anything.
class InstallerDownload final : public QObject {
    Q_OBJECT
public:
    InstallerDownload(QNetworkReply* reply, const QString& targetPath, std::chrono::milliseconds stallTimeout,
                      std::function<void(double)> onProgress);
    ~InstallerDownload() override;

    // Empty when the file was written whole from a 200 response.
    const QString& failure() const { return failure_; }
    bool isHttpFailure() const { return httpFailure_; }

signals:
    void finished();

private:
    void receive();
    void complete();
    void fail(const QString& reason, bool httpFailure = false);
    bool checkStatus();

    std::unique_ptr<QNetworkReply> reply_;
    QFile file_;
    QTimer stallTimer_;
    std::function<void(double)> onProgress_;
    qint64 received_ = 0;
    bool statusChecked_ = false;
    bool done_ = false;
    bool httpFailure_ = false;
    QString failure_;
};

}  // namespace quillory
