#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The built-in primary-school subjects and the rules that join the user's own subjects to them.
class SubjectCatalog {
public:
    // The short names of the two subjects that hour targets, tallies and the hours adjuster leave aside.
    static inline const QString kService = QStringLiteral("봉사");
    static inline const QString kCreativeActivities = QStringLiteral("창체");

    // The grade band's subjects followed by the valid own subjects not yet listed (ignoring case).
    static QStringList forTimetable(int grade, const QStringList& custom = {});
    // A custom class's list: its chosen subjects still valid, then own subjects created after it was saved.
    static QStringList forCustomClass(const std::optional<QStringList>& chosen, const QStringList& mine,
                                      const std::optional<QStringList>& known);
    static bool isReserved(const QString& name);
    static bool isAddableBuiltIn(const QString& name);
    // The full name of a built-in short name ("슬생" -> "슬기로운생활"); other names unchanged.
    static QString displayFull(const QString& name);
    static const QSet<QString>& reservedNames();

private:
    static const QStringList& forGrade(int grade);
    static const QStringList& addableBuiltIns();
    static const QSet<QString>& reservedLower();
    static QStringList withCustom(const QStringList& base, const QStringList& custom);
};

}  // namespace quillory
