#pragma once

#include "app/data/models/specialist_class.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The first custom class whose name reads like the ordinary class (grade, class number): its label
// equals "<g>학년 <c>반" or "<g>-<c>" after trimming and ignoring letter case. Inner blanks count here,
// unlike in the name dialog's check.
std::optional<SpecialistClass> findCustomClassNameClash(const QList<SpecialistClass>& classes, int grade,
                                                        int classNumber);

// The question asked before a class leaves the list: what is kept, and whether re-adding it brings its
// records back (an ordinary class) or not (a custom class).
QString removeClassConfirmMessage(const SpecialistClass& specialistClass);

// The label and the compact label of every class but the one with `exceptId`: the names a custom class
// name may not repeat.
QStringList classLabels(const QList<SpecialistClass>& classes, const QString& exceptId = {});

}  // namespace quillory
