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

    // Each change reads the document once and writes only its own field (with updatedAt), so a value read
    // a moment ago never overwrites what another screen or device wrote meanwhile; where no settings are
    // stored yet, the first change writes the whole record (the defaults with the change). A failed read
    // fails the change and nothing is written.
    // Only 2026..2050; otherwise ArgumentError and nothing is read or written.
    QCoro::Task<> updateSchoolYear(int year) const;
    // Writes nothing when the settings already hold the mode; says whether it wrote.
    QCoro::Task<bool> updateTeacherMode(TeacherMode mode) const;
    QCoro::Task<> updateSchool(NeisSchool school) const;

private:
    cloud::DocumentReference schoolDocRef() const;
    // Whether it wrote; `evenWhenHeld` writes a change the settings already hold as well.
    QCoro::Task<bool> applyChange(SchoolSettings::Changes changes, bool evenWhenHeld) const;

    UserScope scope_;
};

}  // namespace quillory
