/*
 * Keeps the demo account's data in step with the data file and the week. It reads the stored
 * marker and compares its version and anchor week with the file and the current week. Only when
 * they differ does it build the year with DemoYearBuilder and replace the account's documents and
 * marker together. Every failure is caught and logged, so the caller always gets an outcome
 * instead of an exception.
 */
#include "app/features/demo/services/demo_year_provisioning.h"

#include "app/core/constants/app_config.h"
#include "app/features/demo/data/demo_data_reader.h"
#include "app/features/demo/data/demo_year_builder.h"
#include "platform/cloud/demo_data_client.h"
#include "platform/cloud/values.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillory {
namespace {

// Keys of the marker map: written with each replace and read back by isCurrent.
const QString kVersion = QStringLiteral("version");
const QString kAnchorWeek = QStringLiteral("anchorWeek");

QByteArray readDataFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DemoDataError(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    return file.readAll();
}

// The set in place is current only when a marker exists, the file has a version, and both the
// version and the ISO anchor week match. A missing marker or a file without a version forces a
// rebuild.
bool isCurrent(const std::optional<QVariantMap>& marker, const QByteArray& file, const QDate& week) {
    if (!marker)
        return false;
    // A file that does not parse gives an empty object here, so the version is invalid and a
    // rebuild follows, where build raises DemoDataError for the bad file.
    const QVariant version = QJsonDocument::fromJson(file).object().value(kVersion).toVariant();
    return version.isValid() && marker->value(kVersion).toLongLong() == version.toLongLong() &&
           marker->value(kAnchorWeek).toString() == week.toString(Qt::ISODate);
}

}  // namespace

QCoro::Task<DemoProvisioning> provisionDemoYear(engine::Messenger& messenger, QString dataFile, QDate today) {
    const QString uid = AppConfig::demoUid();
    // With no configured demo uid there is no account to fill, so nothing is written and the
    // result is upToDate.
    if (uid.isEmpty())
        co_return DemoProvisioning::upToDate;
    const cloud::DemoDataClient client(messenger);
    try {
        auto readMarker = client.marker();
        const std::optional<QVariantMap> marker = co_await readMarker;
        // An unreadable file throws DemoDataError, which the first catch logs.
        const QByteArray file = readDataFile(dataFile);
        if (isCurrent(marker, file, DemoYearBuilder::weekOf(today)))
            co_return DemoProvisioning::upToDate;

        // Built from today, whose week is the one just compared, so the marker written below
        // matches what the next start will check.
        const DemoYear year = DemoYearBuilder::build(file, today);
        QList<cloud::DemoDataDocument> documents;
        documents.reserve(year.documents.size());
        // Builder paths are relative, and each gets the users/{uid}/ prefix so the replace writes
        // only below the demo account.
        const QString root = QStringLiteral("users/%1/").arg(uid);
        for (const DemoDocument& document : year.documents)
            documents.append({root + document.path, document.fields});
        // The new marker travels in the same replace call as the documents, so the marker names
        // the set that was actually written.
        auto replacing =
            client.replace(std::move(documents),
                           {{kVersion, year.version}, {kAnchorWeek, year.anchorWeek.toString(Qt::ISODate)}});
        co_await replacing;
        co_return DemoProvisioning::provisioned;
    } catch (const DemoDataError& error) {
        qWarning("[Demo] The demo data was not provisioned; its file is faulty: %s", error.what());
    } catch (const cloud::CloudError& error) {
        qWarning("[Demo] The demo data was not provisioned: %s (%s)", qPrintable(error.message()),
                 qPrintable(error.code()));
    } catch (const std::exception& error) {
        qWarning("[Demo] The demo data was not provisioned: %s", error.what());
    }
    // Reached only after one of the catches has logged the failure.
    co_return DemoProvisioning::failed;
}

}  // namespace quillory
