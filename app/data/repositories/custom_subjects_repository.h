#pragma once

#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QStringList>
#include <QVariantMap>

#include <chrono>

namespace quillory {

// The user's own subject names, one list shared by all school years: users/{uid}/settings/customSubjects.
// Writes stop waiting after 8 s with TimeoutError while the database client keeps them queued.
class CustomSubjectsRepository {
public:
    static constexpr std::chrono::seconds kWriteWait{8};

    CustomSubjectsRepository(cloud::CloudDatabase* database, QString uid,
                             std::chrono::milliseconds writeWait = kWriteWait);

    Stream<QStringList> watch() const;
    // Adds the name exactly as given (callers normalise it).
    QCoro::Task<> add(QString name) const;
    // Removes the name and every stored spelling of it that equals it trimmed and ignoring case.
    QCoro::Task<> remove(QString name) const;

    // Trimmed strings, empty ones dropped, the first spelling of names equal ignoring case kept.
    static QStringList parse(const QVariantMap& data);

private:
    cloud::DocumentReference document() const;

    cloud::CloudDatabase* database_;
    QString uid_;
    std::chrono::milliseconds writeWait_;
};

}  // namespace quillory
