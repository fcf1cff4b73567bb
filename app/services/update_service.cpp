/*
 * Checks for, downloads and starts program updates. checkForUpdate fetches a JSON manifest and
 * validates it with fromManifest. It offers the update only when the installer is an HTTPS address
 * on an allowed host and isNewer puts it ahead of the running build. downloadInstaller streams the
 * installer into a fresh temporary folder under size and silence limits, and keeps it only when
 * its SHA-256 matches. launchInstaller checks the hash again, starts the file and exits through
 * settings_.exitApplication. A failed check returns none, while download and launch failures
 * throw.
 */
#include "app/services/update_service.h"

#include "app/core/constants/app_config.h"
#include "platform/core/file_error_text.h"
#include "platform/http/http_client.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cerrno>
#include <stdexcept>

namespace quillory {
namespace {

// A key that is present must have its type; a null value counts as missing.
template <typename Check>
bool typed(const QJsonObject& manifest, const char* key, Check isRightType) {
    const QJsonValue value = manifest.value(QLatin1String(key));
    // Both {"size": null} and a manifest without "size" pass here. Required keys are checked
    // separately in fromManifest.
    return value.isUndefined() || value.isNull() || isRightType(value);
}

QList<int> numericParts(const QString& version) {
    QList<int> parts;
    // Non-numeric parts are dropped, not counted as zero: "1.2-beta.3" gives [1, 3], because
    // "2-beta" fails toInt.
    for (const QString& part : version.split(u'.')) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (ok)
            parts << number;
    }
    return parts;
}

QString sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unreadable file gives an empty string. toHex gives lowercase digits, so callers compare
    // against a lowercased checksum.
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// Whether the top-level member `key` of a valid JSON object is a number literal without fraction or
// exponent. Strings are skipped whole, so a key's name inside a value never matches.
bool topLevelNumberIsInteger(const QByteArray& json, const QString& key) {
    const QByteArray quotedKey = '"' + key.toUtf8() + '"';
    int depth = 0;
    // Depth counts open braces and brackets, so depth 1 is inside the top-level object. In
    // {"a":{"size":1.5},"size":3}, only the second "size" is at depth 1.
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const qsizetype start = i;
            // Runs to the closing quote, stepping over each escaped character so that \" inside a
            // string does not end it. i stops on the closing quote.
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\')
                    ++i;
            }
            if (depth != 1 || json.mid(start, i - start + 1) != quotedKey)
                continue;
            qsizetype j = i + 1;
            // Steps over the colon and the whitespace after the key, to the start of the value.
            while (j < json.size() && (QChar::isSpace(json[j]) || json[j] == ':'))
                ++j;
            qsizetype end = j;
            while (end < json.size() && QByteArrayView("+-0123456789.eE").contains(json[end]))
                ++end;
            const QByteArray literal = json.mid(j, end - j);
            // "12" and "-3" are integers; "12.0" and "1e3" are not. A non-integer occurrence is
            // passed over and the scan goes on, so any integer occurrence at depth 1 is enough.
            if (!literal.isEmpty() && !literal.contains('.') && !literal.contains('e') &&
                !literal.contains('E')) {
                return true;
            }
        }
    }
    return false;
}

bool isOnAllowedHost(const QUrl& url, const QStringList& allowedHosts) {
    // Hosts are compared whole and without regard to case. An allowed entry with extra spaces or
    // capitals still matches, but a subdomain of an allowed host does not.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString host = url.host().toLower();
    return std::any_of(allowedHosts.cbegin(), allowedHosts.cend(),
                       [&](const QString& allowed) { return allowed.trimmed().toLower() == host; });
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoded text is thrown away; only the decoder's error flag matters.
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

const QString notAllowedSource = QStringLiteral("허용되지 않은 다운로드 출처입니다.");
const QString httpsOnly = QStringLiteral("다운로드는 HTTPS 만 허용됩니다.");
const QString integrityFailed = QStringLiteral("설치파일 무결성 검증 실패. 다운로드를 다시 시도해주세요.");
const QString tooLarge =
    QStringLiteral("설치파일이 알려진 크기보다 커서 다운로드를 멈췄어요. 다운로드를 다시 시도해주세요.");
const QString noChecksum = QStringLiteral(
    "업데이트 정보에 설치파일 검증값(SHA-256)이 없어 설치할 수 없어요. 홈페이지에서 직접 받아 주세요.");

}  // namespace

std::optional<UpdateInfo> UpdateInfo::fromManifest(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Anything but a JSON object at the top, including an array or a syntax error, yields none.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject manifest = document.object();

    const auto isString = [](const QJsonValue& v) { return v.isString(); };
    const auto isBool = [](const QJsonValue& v) { return v.isBool(); };
    // The parser reads 12.0 as 12, so the integer form is checked on the text itself.
    const auto isInteger = [&json](const char* key) {
        return [&json, key](const QJsonValue& v) {
            return v.isDouble() && topLevelNumberIsInteger(json, QLatin1String(key));
        };
    };
    // size must be a non-negative integer: 1048576 passes, while -1 and 1048576.5 do not.
    const auto isSize = [&](const QJsonValue& v) { return isInteger("size")(v) && v.toDouble() >= 0; };
    if (!typed(manifest, "version", isString) || !typed(manifest, "buildNumber", isInteger("buildNumber")) ||
        !typed(manifest, "releaseDate", isString) || !typed(manifest, "releaseNotes", isString) ||
        !typed(manifest, "installerUrl", isString) || !typed(manifest, "sha256", isString) ||
        !typed(manifest, "mandatory", isBool) || !typed(manifest, "size", isSize)) {
        return std::nullopt;
    }
    const QJsonValue version = manifest.value(QStringLiteral("version"));
    const QJsonValue buildNumber = manifest.value(QStringLiteral("buildNumber"));
    const QJsonValue installerUrl = manifest.value(QStringLiteral("installerUrl"));
    // version, buildNumber and installerUrl are required. The typed checks above only allowed them
    // to be absent or null.
    if (!version.isString() || !buildNumber.isDouble() || !installerUrl.isString())
        return std::nullopt;

    UpdateInfo info;
    info.version = version.toString();
    // Checked above as an integer literal, so toInt drops no fraction here.
    info.buildNumber = buildNumber.toInt();
    info.releaseNotes = manifest.value(QStringLiteral("releaseNotes")).toString();
    info.installerUrl = installerUrl.toString();
    const QJsonValue sha256 = manifest.value(QStringLiteral("sha256"));
    if (sha256.isString())
        info.sha256 = sha256.toString();
    // Only sha256 and size are optional. Each is set only when present with its type.
    if (const QJsonValue size = manifest.value(QStringLiteral("size")); size.isDouble())
        info.size = static_cast<qint64>(size.toDouble());
    return info;
}

bool UpdateInfo::hasVerifiableChecksum() const {
    // Exactly 64 hex digits in either case, the length of a SHA-256 in hex. An absent checksum
    // fails.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return sha256 && hex.match(*sha256).hasMatch();
}

UpdateException::UpdateException(QString message)
    : AppException(QStringLiteral("update-failed"), message, QStringLiteral("UpdateException: ") + message) {}

UpdateSettings UpdateSettings::builtIn() {
    UpdateSettings settings;
    settings.manifestUrl = QUrl(AppConfig::updateManifestUrl());
    settings.allowedHosts = AppConfig::updateAllowedHosts();
    return settings;
}

UpdateService::UpdateService(UpdateSettings settings) : settings_(std::move(settings)) {
    // Settings without their own exit get one that ends the application's event loop with the
    // given code.
    if (!settings_.exitApplication)
        settings_.exitApplication = [](int code) { QCoreApplication::exit(code); };
}

bool UpdateService::isNewer(const QString& version, int buildNumber) {
    const QList<int> offered = numericParts(version);
    const QList<int> running = numericParts(runningVersion);
    // Only the parts both versions have are compared, and when they agree the build number
    // decides. "1.4" is newer than a running "1.3.9" at the second part, while "1.3" against
    // "1.3.9" falls through to the build numbers.
    for (qsizetype i = 0; i < std::min(offered.size(), running.size()); ++i) {
        if (offered[i] != running[i])
            return offered[i] > running[i];
    }
    return buildNumber > runningBuildNumber;
}

bool UpdateService::isStoreInstallation(const QString& programPath) {
    // Case and slashes are normalised first: "C:/Program Files/WindowsApps/app/app.exe" becomes
    // "c:\program files\windowsapps\app\app.exe" and matches.
    QString path = programPath.toLower();
    path.replace(u'/', u'\\');
    return path.contains(QStringLiteral("\\windowsapps\\"));
}

bool UpdateService::isAllowedInstallerUrl(const QUrl& url) const {
    return isOnAllowedHost(url, settings_.allowedHosts);
}

http::HttpClient UpdateService::manifestClient() const {
    return http::HttpClient({.connectTimeout = settings_.connectTimeout,
                             .totalTimeout = settings_.manifestTimeout,
                             .tlsConfiguration = settings_.tls,
                             .stallTimeout = settings_.stallTimeout,
                             .maxReplyBytes = settings_.maxManifestBytes});
}

// The download has limits of its own: silence (stallTimeout) and size (maxInstallerBytes).
http::HttpClient UpdateService::installerClient() const {
    return http::HttpClient(
        {.connectTimeout = std::chrono::milliseconds(0), .tlsConfiguration = settings_.tls});
}

QCoro::Task<std::optional<UpdateInfo>> UpdateService::checkForUpdate() {
    // An installation under that folder gets no update offer, and no request is made.
    if (isStoreInstallation(QCoreApplication::applicationFilePath()))
        co_return std::nullopt;
    // Nothing of this service is used once the request is under way: the service may go meanwhile.
    const QStringList allowedHosts = settings_.allowedHosts;
    try {
        auto client = manifestClient();
        auto request = client.get(settings_.manifestUrl.toString());
        const http::HttpResponse response = co_await request;
        // A non-200 reply, or one that is not valid UTF-8, counts as no update rather than as an
        // error.
        if (response.status != 200 || !isValidUtf8(response.body))
            co_return std::nullopt;

        auto info = UpdateInfo::fromManifest(response.body);
        if (!info)
            co_return std::nullopt;
        // Strict parsing makes a malformed installer address invalid, and isOnAllowedHost then
        // refuses it.
        const QUrl installer(info->installerUrl, QUrl::StrictMode);
        if (!isOnAllowedHost(installer, allowedHosts) ||
            installer.scheme().toLower() != QStringLiteral("https")) {
            co_return std::nullopt;
        }
        if (!isNewer(info->version, info->buildNumber))
            co_return std::nullopt;
        co_return info;
    } catch (const http::HttpError&) {
        co_return std::nullopt;
    }
}

QCoro::Task<QString> UpdateService::downloadInstaller(QString installerUrl, std::optional<QString> sha256,
                                                      std::function<void(double)> onProgress,
                                                      std::optional<qint64> expectedSize) {
    // The same host and HTTPS rules as in checkForUpdate apply to the address passed in here.
    const QUrl url(installerUrl, QUrl::StrictMode);
    if (!isAllowedInstallerUrl(url))
        throw UpdateException(notAllowedSource);
    if (url.scheme().toLower() != QStringLiteral("https"))
        throw UpdateException(httpsOnly);
    // Nothing is downloaded that could not be checked before it runs.
    if (!UpdateInfo{.sha256 = sha256}.hasVerifiableChecksum())
        throw UpdateException(noChecksum);

    // A folder of its own (owner-only), so no other program can swap the file before it starts.
    errno = 0;
    // errno is cleared just before this step, so fileErrorText reports the failure to create this
    // folder and not an earlier one.
    QTemporaryDir folder(settings_.downloadRoot + QStringLiteral("/quillory-update-XXXXXX"));
    if (!folder.isValid())
        throw UpdateException(QStringLiteral("다운로드할 폴더를 만들지 못했어요: ") + fileErrorText(errno));
    const QString path = folder.filePath(installerFileName);

    // The announced size can tighten the limit but never loosen it. Under a 200 MB ceiling, an
    // expected 50 MB caps the download at 50 MB, while an expected 300 MB stays capped at 200 MB.
    const qint64 maxBytes =
        std::min(expectedSize.value_or(settings_.maxInstallerBytes), settings_.maxInstallerBytes);
    auto client = installerClient();
    // Turns the client's received and total counts into a fraction, and reports nothing when the
    // total is unknown or zero.
    const auto progress = [onProgress](qint64 received, qint64 total) {
        if (total > 0 && onProgress)
            onProgress(double(received) / double(total));
    };
    try {
        auto download = client.download(url.toString(), path, progress, settings_.stallTimeout, maxBytes);
        co_await download;
    } catch (const http::SizeLimitError&) {
        throw UpdateException(tooLarge);  // the partial file and its folder go with it
    } catch (const http::StatusError& error) {
        throw UpdateException(QStringLiteral("다운로드 실패 (HTTP %1)").arg(error.status()));
    }
    // The checksum is lowercased to match toHex, so one given in capitals still passes.
    if (sha256Of(path) != sha256->toLower())
        throw UpdateException(integrityFailed);  // the folder goes with it
    folder.setAutoRemove(false);                 // the installer runs from here after the program has ended
    co_return path;
}

void UpdateService::launchInstaller(const QString& path, const QString& sha256) {
    if (sha256Of(path) != sha256.toLower())
        throw UpdateException(integrityFailed);
    // Adds owner-execute to the permissions the file already has.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    // Started detached, with its own folder as the working directory, so it keeps running after
    // this program exits.
    if (!QProcess::startDetached(path, {}, QFileInfo(path).absolutePath())) {
        throw std::runtime_error(QStringLiteral("%1을(를) 시작할 수 없어요.").arg(path).toStdString());
    }
    // Exiting is the last step, reached only after the installer has started.
    settings_.exitApplication(0);
}

}  // namespace quillory
