#pragma once

#include "app/data/models/school_settings.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>

#include <optional>

namespace quillory {

// The signed-in user's school settings: users/{uid}/settings/school.
// Operations take what they need before their first suspension, so a repository that its provider
// drops meanwhile does not disturb an operation under way.
class SettingsRepository {
public:
    static constexpr int kFirstSchoolYear = 2026;
    static constexpr int kLastSchoolYear = 2050;

    SettingsRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database);

    // The defaults while the document does not exist.
    Stream<SchoolSettings> watchSchoolSettings() const;
    // Never fails: the defaults when the document is missing or cannot be read.
    QCoro::Task<SchoolSettings> loadSchoolSettings() const;
    QCoro::Task<> saveSchoolSettings(SchoolSettings settings) const;
    // Only 2026..2050; otherwise ArgumentError and nothing is read or written.
    QCoro::Task<> updateSchoolYear(int year) const;

private:
    cloud::DocumentReference schoolDocRef() const;

    UserScope scope_;
};

}  // namespace quillory
