#pragma once

#include <QCoroTask>
#include <QDate>
#include <QString>

namespace quillory::engine {
class Messenger;
}

namespace quillory {

enum class DemoProvisioning {
    upToDate,     // the marker names this data version and this week: nothing was written
    provisioned,  // the demo account's data was replaced
    failed,       // logged; the old data, if any, stays
};

// A start-up step: makes sure the demo account holds the demo data set built for the week of `today`.
// Reads only the marker when the set in place is current; otherwise builds the set from `dataFile` and
// replaces the demo account's data in one commit. Never throws: a failure is logged and the start goes on.
QCoro::Task<DemoProvisioning> provisionDemoYear(engine::Messenger& messenger, QString dataFile, QDate today);

}  // namespace quillory
