#pragma once

#include "app/data/models/class_info.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The subjects a custom class set-up starts with: a stored custom class's choice (its still-existing
// subjects plus own subjects created since), else every own subject.
QStringList customClassInitialSelection(const std::optional<ClassInfo>& info, const QStringList& ownSubjects);

// The chosen subjects (`chosenLower`, lower-cased) in the order they are stored: the standard subjects
// in their fixed order, then the own subjects in theirs, each once ignoring case and spelled as listed.
// A chosen own subject that no longer exists is dropped.
QStringList orderedCustomClassSubjects(const QSet<QString>& chosenLower, const QStringList& ownSubjects);

// The own subjects not already among the standard subjects (ignoring case), in their order.
QStringList ownSubjectsBeyondStandard(const QStringList& ownSubjects);

QSet<QString> lowerCased(const QStringList& names);

}  // namespace quillory
