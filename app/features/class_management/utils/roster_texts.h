#pragma once

#include "app/data/models/student.h"
#include "app/shared/widgets/glyph_label.h"

#include <QString>

namespace quillory {

// What a roster row shows of a pupil.
struct RosterRowTexts {
    QString number;
    QString name;
    QString gender;  // "남", "여" or "-"
    GlyphLabel::ColorPick genderColor;
    QString birthDate;    // "yyyy-MM-dd" or "-"
    QString parentPhone;  // or "-"
};

RosterRowTexts rosterRowTexts(const Student& student);

}  // namespace quillory
