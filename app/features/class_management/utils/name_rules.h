#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The text trimmed, every run of white space (tabs and line breaks too) made one blank. Names of own
// subjects and of custom classes are checked and stored in this form.
QString normalizeCustomSubject(const QString& text);

// Why a custom class name cannot be used, or none. Lengths count code points (a Hangul syllable is one).
// `existingLabels` are the other classes' names; "3 반" clashes with "3반", "ABC" with "a b c".
std::optional<QString> validateClassName(const QString& name, const QStringList& existingLabels = {});

// Why a new own subject cannot be added, or none. `offeredBuiltIns` is the built-in list the teacher
// already sees beside their own subjects; absent where no built-in list is offered (specialist mode, a
// custom class), in which case every built-in name counts as already there.
std::optional<QString> validateCustomSubject(const QString& input, const QStringList& currentSubjects,
                                             const std::optional<QStringList>& offeredBuiltIns);

// The number of Unicode code points of `text` (QString::size counts UTF-16 units).
int codePointCount(const QString& text);

}  // namespace quillory
