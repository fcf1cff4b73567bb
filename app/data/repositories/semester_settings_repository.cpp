/*
 * Keeps one settings document, semesterSettings/current below the year document. watch turns each
 * snapshot into settings or none, and save merges the settings' fields into that document.
 */
#include "app/data/repositories/semester_settings_repository.h"

namespace quillory {

SemesterSettingsRepository::SemesterSettingsRepository(cloud::AuthClient* auth,
                                                       cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SemesterSettingsRepository")) {}

cloud::DocumentReference SemesterSettingsRepository::document() const {
    return scope_.yearDoc().collection(QStringLiteral("semesterSettings")).doc(QStringLiteral("current"));
}

Stream<std::optional<SemesterSettings>> SemesterSettingsRepository::watch() const {
    return document().snapshots().map(
        [](const cloud::DocumentSnapshot& snapshot) -> std::optional<SemesterSettings> {
            // A document that exists but has no fields counts as missing, so fromMap only ever
            // sees a non-empty map.
            if (!snapshot.exists() || snapshot.data().isEmpty())
                return std::nullopt;
            return SemesterSettings::fromMap(snapshot.data());
        });
}

QCoro::Task<> SemesterSettingsRepository::save(SemesterSettings settings) const {
    const cloud::DocumentReference target = document();
    auto write = target.set(settings.toFirestore(), cloud::SetOptions{.merge = true});
    co_await write;
}

}  // namespace quillory
