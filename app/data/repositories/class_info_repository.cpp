/*
 * Reads and writes the single document classInfo/current below the year document, which YearScope
 * builds from the signed-in user and the school year. watchCurrent maps each snapshot to a
 * ClassInfo, or to none while the document is missing. Both save and saveCustomSetup merge into
 * the document, so fields they do not set stay as stored.
 */
#include "app/data/repositories/class_info_repository.h"

#include "app/core/constants/app_config.h"

namespace quillory {

ClassInfoRepository::ClassInfoRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                         int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("ClassInfoRepository")) {}

cloud::DocumentReference ClassInfoRepository::currentDoc() const {
    return scope_.yearDoc().collection(QStringLiteral("classInfo")).doc(QStringLiteral("current"));
}

Stream<std::optional<ClassInfo>> ClassInfoRepository::watchCurrent() const {
    return currentDoc().snapshots().map(
        [](const cloud::DocumentSnapshot& snapshot) -> std::optional<ClassInfo> {
            if (!snapshot.exists())
                return std::nullopt;
            return ClassInfo::fromFirestore(snapshot.data());
        });
}

// Writes only what toFirestore returns, so a later save of a standard class leaves custom fields
// in place.
QCoro::Task<> ClassInfoRepository::save(ClassInfo info) const {
    const cloud::DocumentReference document = currentDoc();
    auto write = document.set(info.toFirestore(), cloud::SetOptions{.merge = true});
    co_await write;
}

// Marks the class as custom by storing ClassInfo::kCustomGrade as its grade, and stores maxPeriods
// clamped by AppConfig::clampPeriods. The string lists are converted to variant lists for the
// database.
QCoro::Task<> ClassInfoRepository::saveCustomSetup(int classNumber, QString name, QStringList subjects,
                                                   QStringList knownMine, int maxPeriods,
                                                   std::optional<int> year) const {
    const cloud::DocumentReference document = currentDoc();
    QVariantMap data{{QStringLiteral("grade"), ClassInfo::kCustomGrade},
                     {QStringLiteral("classNumber"), classNumber},
                     {QStringLiteral("customName"), name},
                     {QStringLiteral("customSubjects"), QVariant(subjects).toList()},
                     {QStringLiteral("customKnownMine"), QVariant(knownMine).toList()},
                     {QStringLiteral("maxPeriods"), AppConfig::clampPeriods(maxPeriods)},
                     {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()}};
    // Without a year the key is left out, so a stored year survives the merge.
    if (year)
        data.insert(QStringLiteral("year"), *year);
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

}  // namespace quillory
