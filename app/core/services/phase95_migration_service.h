#pragma once

#include "platform/cloud/auth_client.h"
#include "platform/cloud/database.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

namespace quillory {

// Copies a user's records once from the old layout (users/{uid}/<collection>) into a school year
// (users/{uid}/years/{year}/<collection>), leaving the old data untouched. Progress is kept in
// users/{uid}/settings/phase95_migration, so the work is finished over several runs and then never
// repeated. Runs never overlap: a run asked for while one is going waits for it to end.
class Phase95MigrationService : public QObject {
    Q_OBJECT

public:
    Phase95MigrationService(cloud::AuthClient* auth, cloud::CloudDatabase* database);

    // The collections copied, in the order they are copied.
    static const QStringList& collections();
    // Documents per write batch.
    static constexpr int kChunkSize = 400;

    // Runs the migration for the signed-in user into `year`; does nothing for the demo account or
    // with nobody signed in. A failure to read or write the state document reaches the caller.
    QCoro::Task<> migrateIfNeeded(int year);
    // Its cloud clients are going away: a run waiting for its turn ends without starting, and a run under way
    // stops before it reaches them again.
    void close() { closed_ = true; }

signals:
    void runEnded();

private:
    struct Progress;

    QCoro::Task<> run(QString uid, int year);
    QCoro::Task<> migrateCollection(QString uid, int year, QString name);
    // Copies the documents of `source` that `target` lacks; gives the documents read from `source`.
    QCoro::Task<QList<cloud::DocumentSnapshot>> copyMissing(cloud::CollectionReference source,
                                                            cloud::CollectionReference target);
    QCoro::Task<> batchCopy(QList<cloud::DocumentSnapshot> documents, cloud::CollectionReference target);

    cloud::DocumentReference stateDoc(const QString& uid) const;
    cloud::CollectionReference legacyCollection(const QString& uid, const QString& name) const;
    cloud::CollectionReference targetCollection(const QString& uid, int year, const QString& name) const;

    cloud::AuthClient* auth_;
    cloud::CloudDatabase* database_;
    bool running_ = false;
    bool closed_ = false;
};

}  // namespace quillory
