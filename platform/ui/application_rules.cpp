#include "platform/ui/application_rules.h"

#include "platform/ui/accessible_names.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/plain_tool_tips.h"
#include "platform/ui/readable_hints.h"
#include "platform/ui/theme_style.h"

namespace quillory::ui {

void installApplicationRules(QApplication& application) {
    // The event filters once per application: every test fixture calls this again.
    static bool filtersInstalled = false;
    if (!filtersInstalled) {
        installAccessibleNames(application);
        installButtonKeys(application);
        installPlainToolTips(application);
        installReadableHints(application);
        filtersInstalled = true;
    }
    installThemeStyle(application);
}

}  // namespace quillory::ui
