/*
 * Reads and writes the signed-in user's school settings document, turning each snapshot into
 * SchoolSettings through settingsOf, which falls back to the defaults for a missing or empty
 * document. A whole save goes through writeSettings, which merges the full record with a
 * server-set updatedAt. The three update methods share applyChange: it reads the document, applies
 * the Changes with copyWith, and once settings are stored narrows the write to the changed keys
 * through changedFields. Other fields written elsewhere in the meantime therefore survive.
 */
#include "app/data/repositories/settings_repository.h"

#include "app/core/utils/state_error.h"

namespace quillory {
namespace {

// A document that exists but holds an empty map counts as no settings, the same as a missing one.
bool holdsSettings(const cloud::DocumentSnapshot& snapshot) {
    return snapshot.exists() && !snapshot.data().isEmpty();
}

SchoolSettings settingsOf(const cloud::DocumentSnapshot& snapshot) {
    if (!holdsSettings(snapshot))
        return SchoolSettings::defaults();
    return SchoolSettings::fromJson(snapshot.data());
}

// The stored fields that a change replaces.
QVariantMap changedFields(const QVariantMap& record, const SchoolSettings::Changes& changes) {
    // Copies from record only the keys whose optional in changes is set; e.g. a change that sets
    // only teacherMode yields the one-key map {teacherMode: ...}.
    QVariantMap fields;
    const auto keep = [&](bool changed, const QString& key) {
        if (changed)
            fields.insert(key, record.value(key));
    };
    keep(changes.schoolYear.has_value(), QStringLiteral("schoolYear"));
    keep(changes.school.has_value(), QStringLiteral("school"));
    keep(changes.teacherMode.has_value(), QStringLiteral("teacherMode"));
    return fields;
}

QCoro::Task<> writeSettings(cloud::DocumentReference document, SchoolSettings settings) {
    QVariantMap data = settings.toJson();
    // The timestamp is added after toJson, so updatedAt comes from the service rather than the
    // client clock; merge keeps stored fields the record does not name.
    data.insert(QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp());
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

}  // namespace

SettingsRepository::SettingsRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database)
    : scope_(auth, database, notSignedInText("SettingsRepository")) {}

cloud::DocumentReference SettingsRepository::schoolDocRef() const {
    return scope_.userDoc().collection(QStringLiteral("settings")).doc(QStringLiteral("school"));
}

Stream<SchoolSettings> SettingsRepository::watchSchoolSettings() const {
    return schoolDocRef().snapshots().map(settingsOf);
}

QCoro::Task<SchoolSettings> SettingsRepository::loadSchoolSettings() const {
    // Any exception inside the try, from schoolDocRef or from the read, yields the defaults
    // instead of propagating.
    try {
        const cloud::DocumentReference document = schoolDocRef();
        auto read = document.get();
        const cloud::DocumentSnapshot snapshot = co_await read;
        co_return settingsOf(snapshot);
    } catch (...) {
        co_return SchoolSettings::defaults();
    }
}

QCoro::Task<> SettingsRepository::saveSchoolSettings(SchoolSettings settings) const {
    const cloud::DocumentReference document = schoolDocRef();
    auto write = writeSettings(document, std::move(settings));
    co_await write;
}

QCoro::Task<> SettingsRepository::updateSchoolYear(int year) const {
    // The range check comes before any read, so an out-of-range year throws without touching the
    // document; both bounds are included.
    if (year < kFirstSchoolYear || year > kLastSchoolYear) {
        throw ArgumentError(QStringLiteral("학년도는 2026~2050 범위여야 해요"));
    }
    // true: a year equal to the stored one is still written, which refreshes updatedAt.
    auto change = applyChange({.schoolYear = year}, true);
    co_await change;
}

QCoro::Task<bool> SettingsRepository::updateTeacherMode(TeacherMode mode) const {
    // false: an unchanged mode skips the write, and the caller receives false.
    auto change = applyChange({.teacherMode = mode}, false);
    co_return co_await change;
}

QCoro::Task<> SettingsRepository::updateSchool(NeisSchool school) const {
    auto change = applyChange({.school = std::move(school)}, true);
    co_await change;
}

QCoro::Task<bool> SettingsRepository::applyChange(SchoolSettings::Changes changes, bool evenWhenHeld) const {
    const cloud::DocumentReference document = schoolDocRef();
    auto read = document.get();
    const cloud::DocumentSnapshot snapshot = co_await read;
    const SchoolSettings current = settingsOf(snapshot);
    const SchoolSettings changed = current.copyWith(changes);
    // Equality compares the whole record after copyWith; with evenWhenHeld true this check is
    // skipped and the write always happens.
    if (!evenWhenHeld && changed == current)
        co_return false;
    QVariantMap data = changed.toJson();
    // For a missing or empty document the whole record (defaults plus the change) is written;
    // otherwise only the changed keys are written, so values read here never overwrite other
    // fields.
    if (holdsSettings(snapshot))
        data = changedFields(data, changes);
    data.insert(QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp());
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
    co_return true;
}

}  // namespace quillory
