/*
 * Maps each record kind to a pastel colour member of the theme extension, and resolves that member
 * against a widget's current theme to tint kind chips. It also picks which empty-list line applies
 * from the active filters.
 */
#include "app/features/anecdotal_record/utils/anecdotal_kind_style.h"

#include "platform/ui/chip.h"

namespace quillory {

GlyphLabel::ColorPick anecdotalKindTone(AnecdotalRecordKind kind) {
    switch (kind.value()) {
        case AnecdotalRecordKind::observation:
            return &AppColorsExtension::pastelBlue;
        case AnecdotalRecordKind::counseling:
            return &AppColorsExtension::pastelLavender;
        case AnecdotalRecordKind::behavior:
            return &AppColorsExtension::pastelPink;
        case AnecdotalRecordKind::etc:
            return &AppColorsExtension::pastelPeach;
    }
    // Reached only when the kind's value matches none of the cases above; it falls back to the
    // observation colour.
    return &AppColorsExtension::pastelBlue;
}

ui::ChipTint anecdotalKindChipTint(const QWidget* context, std::optional<AnecdotalRecordKind> kind) {
    // The tone is a pointer to a colour member, so the actual colour is read from the theme of
    // `context` at the moment of the call. Callers rerun this on a palette change to pick up new
    // colours.
    const GlyphLabel::ColorPick tone = kind ? anecdotalKindTone(*kind) : kAnecdotalAccent;
    return ui::ChipTint{AppColorsContext::colors(context).*tone, ui::ChipTint::Style::Soft};
}

AnecdotalEmptyHint anecdotalEmptyHint(const std::optional<AnecdotalRecordKind>& kindFilter,
                                      const QString& searchText) {
    return kindFilter || !searchText.isEmpty() ? AnecdotalEmptyHint::noMatch : AnecdotalEmptyHint::noRecords;
}

}  // namespace quillory
