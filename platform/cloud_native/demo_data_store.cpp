/*
 * Reads and replaces the demo account's sample data, which all lives below "users/<demo uid>/",
 * with a marker document at settings/demo_data under that root. A replace checks the batch and the
 * demo account first, then makes one commit that deletes every document below the root, sets the
 * new ones and finally sets the marker.
 */
#include "platform/cloud_native/demo_data_store.h"

#include "platform/cloud/values.h"
#include "platform/cloud_native/account_service.h"
#include "platform/cloud_native/document_store.h"

namespace quillory::cloud_native {
namespace {

const QString kMarkerPath = QStringLiteral("settings/demo_data");

}  // namespace

QString DemoDataStore::root() const {
    // For example, demo uid "d1" gives "users/d1/". The trailing slash keeps "users/d10/..." from
    // passing the prefix test in replace.
    return QStringLiteral("users/") + accounts_.demoAccount().uid + QLatin1Char('/');
}

std::optional<QVariantMap> DemoDataStore::marker() {
    // Without a demo uid there is no demo data to look for, and the path would read
    // "users//settings/demo_data".
    if (accounts_.demoAccount().uid.isEmpty())
        return std::nullopt;
    return store_.get(parseDocumentPath(root() + kMarkerPath));
}

void DemoDataStore::replace(const QList<WriteOperation>& documents, const QVariantMap& marker) {
    const QString below = root();
    for (const WriteOperation& document : documents) {
        // Every write is checked before anything is touched, so a single delete, update or outside
        // path refuses the whole batch.
        if (document.kind != WriteOperation::Kind::Set || !document.path.full().startsWith(below)) {
            throw cloud::CloudError(
                QStringLiteral("invalid-argument"),
                QStringLiteral("The demo data may only set documents below %1.").arg(below));
        }
    }
    // This check comes after the documents are checked, so a bad batch reports invalid-argument
    // even when no account holds the demo account.
    if (!accounts_.holdsDemoAccount()) {
        throw cloud::CloudError(QStringLiteral("failed-precondition"),
                                QStringLiteral("No account holds the demo account's id and e-mail address."));
    }
    QList<WriteOperation> writes;
    // The root is passed without its trailing slash, for example "users/d1".
    for (const DocumentPath& path : store_.documentsBelow(below.chopped(1)))
        writes.append(WriteOperation{WriteOperation::Kind::Delete, path, {}});
    writes.append(documents);
    writes.append(WriteOperation{WriteOperation::Kind::Set, parseDocumentPath(below + kMarkerPath), marker});
    store_.commit(writes);
}

}  // namespace quillory::cloud_native
