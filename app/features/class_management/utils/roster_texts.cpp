/*
 * Turns a pupil record into the strings and gender colour of one roster row, using "-" for any
 * value that is missing.
 */
#include "app/features/class_management/utils/roster_texts.h"

#include "app/core/theme/app_colors_extension.h"

namespace quillory {

RosterRowTexts rosterRowTexts(const Student& student) {
    const QString none = QStringLiteral("-");
    RosterRowTexts texts{QString::number(student.number),   student.name, none,
                         &AppColorsExtension::textTertiary, none,         none};
    // Any gender code other than "M" or "F" keeps "-" and the tertiary text colour.
    if (student.gender == QStringLiteral("M")) {
        texts.gender = QStringLiteral("남");
        texts.genderColor = &AppColorsExtension::pastelBlue;
    } else if (student.gender == QStringLiteral("F")) {
        texts.gender = QStringLiteral("여");
        texts.genderColor = &AppColorsExtension::pastelPink;
    }
    if (student.birthDate)
        texts.birthDate = student.birthDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    // A stored but empty phone number also shows "-".
    if (student.parentPhone && !student.parentPhone->isEmpty())
        texts.parentPhone = *student.parentPhone;
    return texts;
}

}  // namespace quillory
