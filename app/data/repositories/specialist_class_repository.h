#pragma once

#include "app/data/models/specialist_class.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>

namespace quillory {

// The specialist teacher's classes of one school year (users/{uid}/years/{year}/specialistClasses).
class SpecialistClassRepository {
public:
    SpecialistClassRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // All classes, by grade and class number.
    Stream<QList<SpecialistClass>> watchClasses() const;
    // Adds "<grade>_<classNumber>"; a class stored earlier keeps its name.
    QCoro::Task<> addClass(int grade, int classNumber) const;
    // A new named class of grade 99 under a number never given out before.
    QCoro::Task<SpecialistClass> addCustomClass(QString name) const;
    // Deletes the class; a named custom class leaves its name for older records to show.
    QCoro::Task<> removeClass(QString id, SpecialistClass specialistClass) const;
    QCoro::Task<> renameClass(QString id, QString name) const;

private:
    cloud::CollectionReference classes() const;
    cloud::DocumentReference settingsDoc() const;

    YearScope scope_;
};

}  // namespace quillory
