/*
 * Keeps the ticks of the end-of-term checklist in one document per semester under the explicit
 * year document. watch maps each snapshot to a state, and setItem merges a single item into the
 * "checked" map together with a server update time.
 */
#include "app/data/repositories/end_term_checklist_repository.h"

namespace quillory {

EndTermChecklistRepository::EndTermChecklistRepository(cloud::AuthClient* auth,
                                                       cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("EndTermChecklistRepository")) {}

cloud::DocumentReference EndTermChecklistRepository::semesterDoc(int semester) const {
    return scope_.explicitYearDoc()
        .collection(QStringLiteral("endTermChecklist"))
        .doc(QString::number(semester));
}

Stream<EndTermChecklistState> EndTermChecklistRepository::watch(int semester) const {
    return semesterDoc(semester).snapshots().map([](const cloud::DocumentSnapshot& snapshot) {
        return EndTermChecklistState::fromMap(snapshot.data());
    });
}

QCoro::Task<> EndTermChecklistRepository::setItem(bool checked, QString itemId, int semester) const {
    const cloud::DocumentReference document = semesterDoc(semester);
    // With merge, the nested map changes only the key itemId. Unticking deletes that key instead
    // of storing false, so "checked" holds only ticked items. updatedAt takes the server's clock,
    // not the device's.
    const QVariantMap data{
        {QStringLiteral("checked"),
         QVariantMap{{itemId, checked ? QVariant(true) : cloud::FieldValue::delete_()}}},
        {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()},
    };
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

}  // namespace quillory
