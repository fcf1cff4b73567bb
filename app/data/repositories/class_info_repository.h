#pragma once

#include "app/data/models/class_info.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>

#include <optional>

namespace quillory {

// The homeroom class of the school year: classInfo/current below the year document.
class ClassInfoRepository {
public:
    ClassInfoRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // None while the document does not exist.
    Stream<std::optional<ClassInfo>> watchCurrent() const;
    // Set-with-merge of the present fields: a standard class saved over a custom one keeps its custom fields.
    QCoro::Task<> save(ClassInfo info) const;
    QCoro::Task<> saveCustomSetup(int classNumber, QString name, QStringList subjects, QStringList knownMine,
                                  int maxPeriods, std::optional<int> year = std::nullopt) const;

private:
    cloud::DocumentReference currentDoc() const;

    YearScope scope_;
};

}  // namespace quillory
