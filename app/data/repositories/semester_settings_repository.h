#pragma once

#include "app/data/models/semester_settings.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>

#include <optional>

namespace quillory {

// The semester settings of the school year: semesterSettings/current below the year document.
class SemesterSettingsRepository {
public:
    SemesterSettingsRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // None while the document does not exist or holds no data.
    Stream<std::optional<SemesterSettings>> watch() const;
    // Set-with-merge; the extra vacations are replaced as a whole.
    QCoro::Task<> save(SemesterSettings settings) const;

private:
    cloud::DocumentReference document() const;

    YearScope scope_;
};

}  // namespace quillory
