#pragma once

#include <QStringList>

namespace quillory {

// The thirteen subjects every specialist teacher is offered, the first grades' three under their full names.
const QStringList& specialistBuiltInSubjects();

// The chips of the specialist subjects card, in order: the built-in subjects; the custom subjects that are
// not reserved names, each letter-case variant once (the first); then every stored or selected name not
// yet offered with exactly that text, so a subject stored earlier can still be switched off.
QStringList chipSubjects(const QStringList& customSubjects, const QStringList& stored,
                         const QStringList& selection);

}  // namespace quillory
