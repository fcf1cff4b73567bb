#pragma once

#include "platform/router/route.h"

#include <QList>
#include <QString>

namespace quillory {

// Pages only a homeroom teacher has, in the order of the page table.
extern const QList<QString> kHomeroomOnlyPages;

// The application's routes, one per page of the page table: the pages outside the shell, then the pages
// inside it.
QList<router::Route> appRoutes();

}  // namespace quillory
