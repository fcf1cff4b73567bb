#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "app/shared/widgets/glyph_label.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace quillory {

class ChoiceChip;

// One choice chip per subject in `tone` (lavender unless given), in the given order, wrapping onto new
// lines `gap` apart (4 unless given). A chip
// shows as selected when the owner's test holds for its subject; a tap emits `toggled` with it.
// Each chip is named "custom-subject-chip-<subject>".
class SubjectChipWrap : public QWidget {
    Q_OBJECT
public:
    using IsSelected = std::function<bool(const QString&)>;

    SubjectChipWrap(IsSelected isSelected, QWidget* parent = nullptr,
                    GlyphLabel::ColorPick tone = &AppColorsExtension::pastelLavender, int gap = 4);

    // Replaces the chips when the list differs from the one shown.
    void setSubjects(const QStringList& subjects);
    QStringList subjects() const { return subjects_; }
    // Draws every chip's selection again from the owner's test.
    void refreshSelection();
    ChoiceChip* chip(const QString& subject) const;

signals:
    void toggled(const QString& subject);

private:
    IsSelected isSelected_;
    GlyphLabel::ColorPick tone_;
    QStringList subjects_;
    QList<ChoiceChip*> chips_;
};

// A heading line of the custom class dialog ("학급 이름", "하루 최대 교시", …).
QLabel* sectionLabel(const QString& text, QWidget* parent);

}  // namespace quillory
