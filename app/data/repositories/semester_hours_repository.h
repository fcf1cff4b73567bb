#pragma once

#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QStringList>
#include <QVariantMap>

namespace quillory {

// The year's one document of semester hour targets (<collection>/current below the year document),
// shared by the homeroom targets and the homeroom's specialist-taught targets.
template <typename Target>
class SemesterHoursRepository {
public:
    SemesterHoursRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear,
                            QString collectionId, const char* repositoryName)
        : scope_(auth, database, schoolYear, notSignedInText(repositoryName)),
          collectionId_(std::move(collectionId)) {}

    // The empty target while the document is missing.
    Stream<Target> watch() const {
        return targetDoc().snapshots().map(
            [](const cloud::DocumentSnapshot& snapshot) { return Target::fromMap(snapshot.data()); });
    }

    // Merges the target; in the edited semester, removed subjects the target no longer holds are deleted.
    QCoro::Task<> saveRemoving(Target target, QStringList removedSubjects, int semester) const {
        const cloud::DocumentReference document = targetDoc();
        const QVariantMap payload = removalPayload(target, removedSubjects, semester);
        auto write = document.set(payload, cloud::SetOptions{.merge = true});
        co_await write;
    }

    static QVariantMap removalPayload(const Target& target, const QStringList& removedSubjects,
                                      int semester) {
        QVariantMap payload = target.toFirestore();
        const QString key = Target::semesterKey(semester);
        QVariantMap edited = payload.value(key).toMap();
        for (const QString& subject : removedSubjects) {
            if (!target.semester(semester).contains(subject))
                edited.insert(subject, cloud::FieldValue::delete_());
        }
        payload.insert(key, edited);
        return payload;
    }

private:
    cloud::DocumentReference targetDoc() const {
        return scope_.yearDoc().collection(collectionId_).doc(QStringLiteral("current"));
    }

    YearScope scope_;
    QString collectionId_;
};

}  // namespace quillory
