#pragma once

#include <QString>

namespace quillory::cloud_native {
class DocumentStore;
}

namespace quillory::bench {

// Gives the user `uid` of `store` a homeroom school year 2026 of records: settings, a class of 25, a year
// of class logs and attendance months.
void seedTeacherYear(cloud_native::DocumentStore& store, const QString& uid);

// Signs a homeroom teacher in on the cloud store in `dataFolder` (the session the program restores at
// start) and gives them a school year of records: settings, a class of 25, a year of class logs and
// attendance months. The program's built-in settings file must be the one `settingsFile` names.
void prepareSignedInTeacherWithAYear(const QString& dataFolder, const QString& settingsFile);

}  // namespace quillory::bench
