#pragma once

#include "platform/cloud/database.h"

#include <QString>

namespace quillory {

// The per-user, per-school-year base document: users/{uid}/years/{year}; for the built-in demo
// account users/{uid} itself.
QString userYearDocPath(const QString& uid, int schoolYear);

// users/{uid}/years/{year} for every account, the demo account included.
QString explicitYearDocPath(const QString& uid, int schoolYear);

inline cloud::DocumentReference userYearDoc(cloud::CloudDatabase& database, const QString& uid,
                                            int schoolYear) {
    return database.doc(userYearDocPath(uid, schoolYear));
}

inline cloud::DocumentReference explicitYearDoc(cloud::CloudDatabase& database, const QString& uid,
                                                int schoolYear) {
    return database.doc(explicitYearDocPath(uid, schoolYear));
}

}  // namespace quillory
