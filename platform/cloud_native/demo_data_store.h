#pragma once

#include "platform/cloud_native/write_operation.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud_native {

class AccountService;
class DocumentStore;

// The demo account's sample data, kept past the access rules that refuse the demo account every write.
// It reaches nothing but the documents below users/{demo uid}.
class DemoDataStore {
public:
    DemoDataStore(DocumentStore& store, AccountService& accounts) : store_(store), accounts_(accounts) {}

    // The marker that names the data set in place (users/{demo uid}/settings/demo_data), or none.
    std::optional<QVariantMap> marker();
    // Deletes every document below users/{demo uid} and writes `documents` and the marker, in one commit.
    // Throws CloudError and changes nothing: "invalid-argument" when a path lies outside users/{demo uid}/,
    // "failed-precondition" when no account holds the demo uid with the demo e-mail, or the commit's error.
    void replace(const QList<WriteOperation>& documents, const QVariantMap& marker);

private:
    QString root() const;

    DocumentStore& store_;
    AccountService& accounts_;
};

}  // namespace quillory::cloud_native
