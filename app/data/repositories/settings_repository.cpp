#include "app/data/repositories/settings_repository.h"

#include "app/core/utils/state_error.h"

namespace quillory {
namespace {

SchoolSettings settingsOf(const cloud::DocumentSnapshot& snapshot) {
    if (!snapshot.exists() || snapshot.data().isEmpty())
        return SchoolSettings::defaults();
    return SchoolSettings::fromJson(snapshot.data());
}

QCoro::Task<> writeSettings(cloud::DocumentReference document, SchoolSettings settings) {
    QVariantMap data = settings.toJson();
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
    if (year < kFirstSchoolYear || year > kLastSchoolYear) {
        throw ArgumentError(QStringLiteral("학년도는 2026~2050 범위여야 해요"));
    }
    const SettingsRepository self = *this;
    auto load = self.loadSchoolSettings();
    const SchoolSettings current = co_await load;
    auto save = self.saveSchoolSettings(current.copyWith({.schoolYear = year}));
    co_await save;
}

}  // namespace quillory
