#pragma once

#include "platform/router/route.h"

#include <QList>

namespace quillory {

// The application's routes, one per page of the page table: the pages outside the shell, then the pages
// inside it.
QList<router::Route> appRoutes();

}  // namespace quillory
