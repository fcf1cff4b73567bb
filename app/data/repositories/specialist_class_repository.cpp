/*
 * Manages one school year's specialist classes and the year's specialist settings document, which
 * holds the custom-class bookkeeping. Numbered classes are keyed by grade and class number. A
 * custom class takes the next number above both the highest one stored and the settings'
 * lastCustomClassNumber, then probes forward past numbers already taken. The class and the new
 * high mark are written together in one batch. Removing a named custom class records its name
 * under removedCustomClassNames in the same batch as the delete.
 */
#include "app/data/repositories/specialist_class_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/models/specialist_settings.h"
#include "app/data/repositories/record_mapping.h"

#include <algorithm>

namespace quillory {

namespace {

// Caps the probes in addCustomClass at five; if all five candidates exist, the number after the
// fifth is used unchecked, e.g. highest 3 with 4..8 taken gives 9.
constexpr int kMaxProbes = 5;

// The existence of a probed class, from the service when it answers, else from the local copy.
QCoro::Task<bool> classExists(cloud::DocumentReference document) {
    // Any failure of the server read leaves existsOnServer empty and falls through to the default
    // read; an error from that second read propagates to the caller.
    std::optional<bool> existsOnServer;
    try {
        auto read = document.get(cloud::Source::Server);
        const cloud::DocumentSnapshot snapshot = co_await read;
        existsOnServer = snapshot.exists();
    } catch (...) {
    }
    if (existsOnServer)
        co_return *existsOnServer;
    auto read = document.get();
    const cloud::DocumentSnapshot snapshot = co_await read;
    co_return snapshot.exists();
}

QCoro::Task<int> highestCustomClassNumber(cloud::CollectionReference classes,
                                          cloud::DocumentReference settings) {
    int highest = 0;
    // Only documents of grade customGrade are read, and a classNumber that stored::asInteger
    // cannot read as an integer is skipped.
    const cloud::Query customClasses =
        classes.where(QStringLiteral("grade"), cloud::WhereOp::EqualTo, SpecialistClass::customGrade);
    auto readClasses = customClasses.get();
    const cloud::QuerySnapshot stored = co_await readClasses;
    for (const cloud::DocumentSnapshot& document : stored.docs()) {
        if (const auto number = stored::asInteger(document.get(QStringLiteral("classNumber"))))
            highest = std::max(highest, *number);
    }
    auto readSettings = settings.get();
    const cloud::DocumentSnapshot settingsSnapshot = co_await readSettings;
    // The settings' high mark covers numbers whose classes were since removed; e.g. stored classes
    // up to 3 and lastCustomClassNumber 5 give 5, so the next candidate is 6. When the mark is
    // absent, 0 is used.
    const auto lastGiven = SpecialistSettings::fromMap(settingsSnapshot.data()).lastCustomClassNumber;
    co_return std::max(highest, lastGiven.value_or(0));
}

}  // namespace

SpecialistClassRepository::SpecialistClassRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                                     int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SpecialistClassRepository")) {}

cloud::CollectionReference SpecialistClassRepository::classes() const {
    return scope_.explicitYearDoc().collection(QStringLiteral("specialistClasses"));
}

cloud::DocumentReference SpecialistClassRepository::settingsDoc() const {
    return scope_.explicitYearDoc()
        .collection(QStringLiteral("specialistSettings"))
        .doc(QStringLiteral("current"));
}

Stream<QList<SpecialistClass>> SpecialistClassRepository::watchClasses() const {
    return classes().snapshots().map([](const cloud::QuerySnapshot& snapshot) {
        return sortedRecordsOf<SpecialistClass>(snapshot,
                                                [](const SpecialistClass& a, const SpecialistClass& b) {
                                                    return SpecialistClass::compare(a, b) < 0;
                                                });
    });
}

QCoro::Task<> SpecialistClassRepository::addClass(int grade, int classNumber) const {
    // Merging only grade and classNumber leaves a stored name in place when the same class is
    // added again.
    const cloud::DocumentReference document = classes().doc(SpecialistClass::makeId(grade, classNumber));
    const QVariantMap data{{QStringLiteral("grade"), grade}, {QStringLiteral("classNumber"), classNumber}};
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<SpecialistClass> SpecialistClassRepository::addCustomClass(QString name) const {
    const cloud::CollectionReference collection = classes();
    const cloud::DocumentReference settings = settingsDoc();
    // All references and the database pointer are taken before the first co_await, so the later
    // steps never go back to scope_.
    cloud::CloudDatabase* database = &scope_.database();

    // No transaction: the probes and the stored high mark are the guard against reusing a number.
    auto highestRead = highestCustomClassNumber(collection, settings);
    // The first candidate is one above the highest; e.g. highest 5 gives 6.
    int candidate = (co_await highestRead) + 1;
    for (int probe = 0; probe < kMaxProbes; ++probe) {
        auto exists =
            classExists(collection.doc(SpecialistClass::makeId(SpecialistClass::customGrade, candidate)));
        // Stops at the first number with no stored class; a taken number moves on to the next.
        if (!co_await exists)
            break;
        ++candidate;
    }

    const SpecialistClass added{
        .id = SpecialistClass::makeId(SpecialistClass::customGrade, candidate),
        .grade = SpecialistClass::customGrade,
        .classNumber = candidate,
        .name = name,
    };
    const QVariantMap classData{{QStringLiteral("grade"), added.grade},
                                {QStringLiteral("classNumber"), candidate},
                                {QStringLiteral("name"), name}};
    // Writing candidate as lastCustomClassNumber in the same batch as the class keeps the high
    // mark in step with the numbers given out.
    const QVariantMap settingsData{{QStringLiteral("lastCustomClassNumber"), candidate}};
    cloud::WriteBatch batch = database->batch();
    batch.set(collection.doc(added.id), classData, cloud::SetOptions{.merge = true});
    batch.set(settings, settingsData, cloud::SetOptions{.merge = true});
    auto commit = batch.commit();
    co_await commit;
    co_return added;
}

QCoro::Task<> SpecialistClassRepository::removeClass(QString id, SpecialistClass specialistClass) const {
    const cloud::DocumentReference document = classes().doc(id);
    // Numbered classes and unnamed custom classes have no name to keep, so they are simply
    // deleted.
    if (specialistClass.grade != SpecialistClass::customGrade || !specialistClass.name) {
        auto write = document.remove();
        co_await write;
        co_return;
    }
    // The name is keyed by the class number as text; e.g. class number 7 named Art is stored as
    // the entry "7" → Art.
    const QVariantMap settingsData{
        {QStringLiteral("removedCustomClassNames"),
         QVariantMap{{QString::number(specialistClass.classNumber), *specialistClass.name}}}};
    cloud::WriteBatch batch = scope_.database().batch();
    batch.remove(document);
    batch.set(settingsDoc(), settingsData, cloud::SetOptions{.merge = true});
    auto commit = batch.commit();
    co_await commit;
}

QCoro::Task<> SpecialistClassRepository::renameClass(QString id, QString name) const {
    const cloud::DocumentReference document = classes().doc(id);
    const QVariantMap fields{{QStringLiteral("name"), name}};
    // update changes only the name field, unlike the set calls elsewhere in this file.
    auto write = document.update(fields);
    co_await write;
}

}  // namespace quillory
