#pragma once

#include <QSet>
#include <QString>
#include <QVariantMap>

namespace quillory {

// The ticked items of one semester's built-in end-of-term checklist.
struct EndTermChecklistState {
    QSet<QString> checked;

    static EndTermChecklistState empty() { return {}; }
    static EndTermChecklistState fromMap(const QVariantMap& data);
    bool isChecked(const QString& itemId) const { return checked.contains(itemId); }

    friend bool operator==(const EndTermChecklistState&, const EndTermChecklistState&) = default;
};

}  // namespace quillory
