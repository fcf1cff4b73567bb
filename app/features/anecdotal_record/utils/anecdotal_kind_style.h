#pragma once

#include "app/data/models/anecdotal_record_kind.h"
#include "app/shared/widgets/glyph_label.h"

#include <optional>

class QWidget;

namespace quillory {

namespace ui {
struct ChipTint;
}

// The colour that marks a kind in chips, badges and the record tile's edge bar.
GlyphLabel::ColorPick anecdotalKindTone(AnecdotalRecordKind kind);
// The "전체" entries' colour, also the page's own accent.
inline constexpr GlyphLabel::ColorPick kAnecdotalAccent = &AppColorsExtension::pastelPeach;

// A kind chip's tint in the theme of `context` (none: the "전체" chip).
ui::ChipTint anecdotalKindChipTint(const QWidget* context, std::optional<AnecdotalRecordKind> kind);

// Which line the record list shows when nothing passes the filters: a kind filter or any typed search
// text (spaces too) means nothing matched; otherwise there is nothing yet.
enum class AnecdotalEmptyHint { noMatch, noRecords };
AnecdotalEmptyHint anecdotalEmptyHint(const std::optional<AnecdotalRecordKind>& kindFilter,
                                      const QString& searchText);

}  // namespace quillory
