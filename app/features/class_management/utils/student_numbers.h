#pragma once

#include "app/data/models/student.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QLineEdit;

namespace quillory {

// A pupil's number as typed or pasted: ASCII digits only (no sign, point or full-width digit), at most
// nine of them; leading zeros are allowed ("007" is 7). None otherwise.
std::optional<int> parseStudentNumber(const QString& text);

// Makes `cell` take a pupil's number as it is typed: up to nine ASCII digits, digit keys on a touch keyboard.
// Every cell shares one compiled pattern, so a table of sixty rows compiles it once.
void acceptStudentNumberOnly(QLineEdit* cell);

// The first pupil of `students`, in list order, with `number` and another id than `id` (any pupil with
// that number when no id is given).
std::optional<Student> findStudentNumberConflict(const QList<Student>& students, int number,
                                                 const std::optional<QString>& id);

// The numbers of the bulk add that clash: each text read as a number (the fallback when it is none) clashes
// with a stored number or with an earlier text's number. Each clash once.
QSet<int> bulkAddDuplicateNumbers(const QStringList& numberTexts, int fallback, const QSet<int>& stored);

// "3, 12번은 이미 있거나 표 안에서 겹쳐요." with the numbers ascending, and a line on the stored pupils that
// cannot be read, whose numbers nobody can check.
QString bulkAddClashText(const QSet<int>& numbers, int unreadablePupils = 0);

}  // namespace quillory
