#include "platform/ui/application_rules.h"

#include "platform/ui/accessible_names.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/theme_style.h"

namespace quillory::ui {

void installApplicationRules(QApplication& application) {
    installAccessibleNames(application);
    installButtonKeys(application);
    installThemeStyle(application);
}

}  // namespace quillory::ui
