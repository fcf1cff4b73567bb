#pragma once

#include "platform/core/app_exception.h"
#include "platform/http/http_client.h"
#include "quillory_version.h"

#include <QCoroTask>
#include <QDir>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace quillory {

// An accepted update manifest ("latest.json").
struct UpdateInfo {
    QString version;
    int buildNumber = 0;
    QString releaseNotes;
    QString installerUrl;
    std::optional<QString> sha256;
    std::optional<qint64> size;  // of the installer in bytes ("size"), when the manifest gives it

    // None when the text is not a JSON object, a required key is missing or any known key has the
    // wrong JSON type ("buildNumber" and "size" must be written as integers: 12, not 12.0 or "12").
    static std::optional<UpdateInfo> fromManifest(const QByteArray& json);
    // A SHA-256 the installer can be checked against: 64 hexadecimal digits, any case.
    bool hasVerifiableChecksum() const;
};

// A failed download or check of an update; its message is Korean. Code "update-failed".
class UpdateException : public AppException {
public:
    explicit UpdateException(QString message);
};

struct UpdateSettings {
    QUrl manifestUrl;
    QStringList allowedHosts;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds stallTimeout{30'000};
    std::chrono::milliseconds manifestTimeout{30'000};  // the whole check
    qint64 maxManifestBytes = 64 * 1024;                // a real manifest is well under a kilobyte
    std::optional<QSslConfiguration> tls;        // in place of the system's (tests trust their own server)
    QString downloadRoot = QDir::tempPath();     // each download gets a private folder inside
    std::function<void(int)> exitApplication;    // default: end the event loop with the code
    qint64 maxInstallerBytes = qint64(1) << 30;  // no download goes past this, whatever the manifest says

    static UpdateSettings builtIn();
};

// The once-per-run update check, the installer download and the start of the installer.
class UpdateService {
public:
    static inline const QString runningVersion = QStringLiteral(QUILLORY_VERSION);
    static constexpr int runningBuildNumber = QUILLORY_BUILD_NUMBER;
    static inline const QString installerFileName = QStringLiteral("vellumio-setup.exe");

    explicit UpdateService(UpdateSettings settings = UpdateSettings::builtIn());

    // Never fails: every failure gives none. Nothing is asked for a store installation.
    QCoro::Task<std::optional<UpdateInfo>> checkForUpdate();
    // Downloads into a private folder made for this download and checks the SHA-256. A body past the
    // expected size (the manifest's, else maxInstallerBytes) is stopped and nothing of it is kept.
    QCoro::Task<QString> downloadInstaller(QString installerUrl, std::optional<QString> sha256,
                                           std::function<void(double)> onProgress,
                                           std::optional<qint64> expectedSize = std::nullopt);
    // Checks the file once more, starts it detached and ends the application with exit code 0.
    void launchInstaller(const QString& path, const QString& sha256);

    static bool isNewer(const QString& version, int buildNumber);
    static bool isStoreInstallation(const QString& programPath);
    bool isAllowedInstallerUrl(const QUrl& url) const;

private:
    http::HttpClient manifestClient() const;
    http::HttpClient installerClient() const;

    UpdateSettings settings_;
};

}  // namespace quillory
