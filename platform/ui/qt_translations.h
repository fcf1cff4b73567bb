#pragma once

#include <QString>

namespace quillory::ui {

// Qt's own texts in Korean (standard buttons, the save dialog): read from `folder`, where the program
// ships them, else from Qt's own translations folder. True when loaded. Call before any dialog opens.
bool installQtTranslations(const QString& folder);

}  // namespace quillory::ui
