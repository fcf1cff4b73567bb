#pragma once

#include "app/data/models/end_term_checklist_state.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// One row of the built-in end-of-term checklist. Its id is the key its tick is stored under: never change it.
struct EndTermChecklistItem {
    QString id;
    QString label;
    std::optional<QString> detail;  // plain help text shown when the row is opened
    std::optional<QString> note;    // shown in a tinted box when the row is opened

    bool hasHelp() const { return detail.has_value() || note.has_value(); }
};

struct EndTermChecklistCategory {
    QString id;
    QString title;
    QList<EndTermChecklistItem> items;

    // How many of this category's items are ticked.
    int checkedCount(const EndTermChecklistState& state) const;
};

// The same checklist for both semesters and every school year, in display order.
extern const QList<EndTermChecklistCategory> kEndTermChecklist;
inline constexpr int kEndTermChecklistTotalItems = 27;

// How many checklist items are ticked; stored ids that name no item are not counted.
int checkedChecklistItems(const EndTermChecklistState& state);

}  // namespace quillory
