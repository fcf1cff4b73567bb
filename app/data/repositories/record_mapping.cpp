/*
 * Collects documents that could not be read. UnreadableRecords gathers and logs their paths, then
 * announce hands them to the database's unreadable-document report. Entries inside a single
 * document are reported the same way, as "path:fieldPath".
 */
#include "app/data/repositories/record_mapping.h"

#include <QDebug>

namespace quillory {

namespace {

void reportUnreadable(cloud::CloudDatabase* database, const QStringList& paths) {
    if (database && !paths.isEmpty())
        database->unreadableDocuments().report(paths);
}

}  // namespace

void UnreadableRecords::add(const cloud::DocumentSnapshot& document, const QString& why) {
    const QString path = document.reference().path();
    qDebug().noquote() << QStringLiteral("[Records] left out %1, which cannot be read: %2").arg(path, why);
    paths_.append(path);
    // The first added document's database is kept. If nothing was added, the database stays null
    // and announce reports nothing.
    if (!database_)
        database_ = document.reference().database();
}

void UnreadableRecords::announce() const {
    reportUnreadable(database_, paths_);
}

void announceUnreadableEntries(const cloud::DocumentReference& document, const QStringList& fieldPaths) {
    if (fieldPaths.isEmpty())
        return;
    QStringList paths;
    for (const QString& fieldPath : fieldPaths)
        paths.append(document.path() + QLatin1Char(':') + fieldPath);
    qDebug().noquote() << QStringLiteral("[Records] left out entries that cannot be read:") << paths;
    reportUnreadable(document.database(), paths);
}

}  // namespace quillory
