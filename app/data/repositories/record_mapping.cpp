#include "app/data/repositories/record_mapping.h"

#include <QDebug>

namespace quillory {

void UnreadableRecords::add(const cloud::DocumentSnapshot& document, const QString& why) {
    qDebug().noquote() << QStringLiteral("[Records] left out %1, which cannot be read: %2")
                              .arg(document.reference().path(), why);
    documents_.append(document.reference());
}

void UnreadableRecords::announce() const {
    if (documents_.isEmpty())
        return;
    QStringList paths;
    for (const cloud::DocumentReference& document : documents_)
        paths.append(document.path());
    if (cloud::CloudDatabase* database = documents_.first().database())
        database->unreadableDocuments().report(paths);
}

void announceUnreadableEntries(const cloud::DocumentReference& document, const QStringList& fieldPaths) {
    if (fieldPaths.isEmpty() || !document.database())
        return;
    QStringList paths;
    for (const QString& fieldPath : fieldPaths)
        paths.append(document.path() + QLatin1Char(':') + fieldPath);
    qDebug().noquote() << QStringLiteral("[Records] left out entries that cannot be read:") << paths;
    document.database()->unreadableDocuments().report(paths);
}

}  // namespace quillory
