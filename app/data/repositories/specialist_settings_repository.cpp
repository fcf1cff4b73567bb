/*
 * Watches the year's specialistSettings/current document and merges single fields into it. Every
 * write goes through mergeInto with merge set. Saving subjects therefore leaves maxPeriods and
 * other fields such as lastCustomClassNumber as stored, and saving maxPeriods leaves the subjects
 * as stored.
 */
#include "app/data/repositories/specialist_settings_repository.h"

#include "app/core/utils/stored_fields.h"

#include <algorithm>

namespace quillory {

namespace {

QCoro::Task<> mergeInto(cloud::DocumentReference document, QVariantMap fields) {
    auto write = document.set(fields, cloud::SetOptions{.merge = true});
    co_await write;
}

}  // namespace

SpecialistSettingsRepository::SpecialistSettingsRepository(cloud::AuthClient* auth,
                                                           cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SpecialistSettingsRepository")) {}

cloud::DocumentReference SpecialistSettingsRepository::settingsDoc() const {
    return scope_.explicitYearDoc()
        .collection(QStringLiteral("specialistSettings"))
        .doc(QStringLiteral("current"));
}

Stream<std::optional<SpecialistSettings>> SpecialistSettingsRepository::watch() const {
    return settingsDoc().snapshots().map(
        [](const cloud::DocumentSnapshot& snapshot) -> std::optional<SpecialistSettings> {
            // An existing but empty document is reported as no settings, the same as a missing
            // one.
            if (!snapshot.exists() || snapshot.data().isEmpty())
                return std::nullopt;
            return SpecialistSettings::fromMap(snapshot.data());
        });
}

QCoro::Task<> SpecialistSettingsRepository::save(QStringList subjects) const {
    auto write = mergeInto(settingsDoc(), {{QStringLiteral("specialistSubjects"), stored::textList(subjects)}});
    co_await write;
}

QCoro::Task<> SpecialistSettingsRepository::saveMaxPeriods(int n) const {
    // The value is clamped before storing; e.g. 10 is stored as 8 and 2 as 4.
    auto write = mergeInto(settingsDoc(), {{QStringLiteral("maxPeriods"), std::clamp(n, 4, 8)}});
    co_await write;
}

}  // namespace quillory
