/*
 * Builds the cloud document paths for a user's school-year data. The demo account keeps its data
 * in its user document itself, unless the explicit path is requested.
 */
#include "app/core/utils/user_year_doc.h"

#include "app/core/constants/app_config.h"

namespace quillory {

QString explicitYearDocPath(const QString& uid, int schoolYear) {
    return QStringLiteral("users/%1/years/%2").arg(uid).arg(schoolYear);
}

QString userYearDocPath(const QString& uid, int schoolYear) {
    if (uid == AppConfig::demoUid())
        return QStringLiteral("users/") + uid;
    return explicitYearDocPath(uid, schoolYear);
}

}  // namespace quillory
