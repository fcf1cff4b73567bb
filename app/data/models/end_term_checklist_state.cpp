/*
 * Reads the set of ticked checklist items from the stored "checked" map.
 */
#include "app/data/models/end_term_checklist_state.h"

namespace quillory {

EndTermChecklistState EndTermChecklistState::fromMap(const QVariantMap& data) {
    EndTermChecklistState state;
    const QVariant checked = data.value(QStringLiteral("checked"));
    if (checked.typeId() != QMetaType::QVariantMap)
        return state;
    const QVariantMap items = checked.toMap();
    for (auto item = items.cbegin(); item != items.cend(); ++item) {
        // Only a real boolean true ticks an item. False, other types, or a "checked" field that is
        // not a map give no tick rather than an error.
        if (item.value().typeId() == QMetaType::Bool && item.value().toBool())
            state.checked.insert(item.key());
    }
    return state;
}

}  // namespace quillory
