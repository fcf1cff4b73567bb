#include "platform/ui/application_rules.h"

#include "platform/ui/accessible_names.h"
#include "platform/ui/button_keys.h"

namespace quillory::ui {

void installApplicationRules(QApplication& application) {
    installAccessibleNames(application);
    installButtonKeys(application);
}

}  // namespace quillory::ui
