#pragma once

#include "platform/router/route.h"

#include <QList>
#include <QString>

namespace quillory {

// Pages a signed-out user may open.
inline const QList<QString> kPagesOpenWithoutSignIn{"/login", "/signup", "/ime-test"};
// Pages only a homeroom teacher has.
inline const QList<QString> kHomeroomOnlyPages{"/attendance", "/anecdotal-record", "/submission",
                                               "/semester-tasks"};

// The application's routes: the pages outside the shell, then the pages inside it.
QList<router::Route> appRoutes();

}  // namespace quillory
