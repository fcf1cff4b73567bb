#pragma once

#include "app/data/models/specialist_settings.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>

namespace quillory {

// The specialist teacher's settings of one school year (.../specialistSettings/current).
class SpecialistSettingsRepository {
public:
    SpecialistSettingsRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // None while the document does not exist or holds nothing.
    Stream<std::optional<SpecialistSettings>> watch() const;
    QCoro::Task<> save(QStringList subjects) const;
    // Stores n clamped to 4..8.
    QCoro::Task<> saveMaxPeriods(int n) const;

private:
    cloud::DocumentReference settingsDoc() const;

    YearScope scope_;
};

}  // namespace quillory
