/*
 * Holds the built-in subject lists per grade band and the rules that merge a teacher's own
 * subjects into them. The static tables are built once, on first use. fullNames pairs short and
 * full names; the reserved set (plus "기타") and its lowercase copy are derived from it.
 * addableBuiltIns collects the non-activity subjects of all three bands. withCustom and
 * forCustomClass compare names by trimmed, lowercased keys, so case and surrounding spaces never
 * make a duplicate.
 */
#include "app/core/constants/subject_catalog.h"

#include "app/core/constants/subject_order.h"

#include <QList>
#include <utility>

namespace quillory {
namespace {

using NamePair = std::pair<QString, QString>;

// Each pair maps a short name to its full name, and many map to themselves; both sides count as
// reserved names.
const QList<NamePair>& fullNames() {
    static const QList<NamePair> names = {
        {QStringLiteral("국어"), QStringLiteral("국어")},
        {QStringLiteral("영어"), QStringLiteral("영어")},
        {QStringLiteral("수학"), QStringLiteral("수학")},
        {QStringLiteral("사회"), QStringLiteral("사회")},
        {QStringLiteral("과학"), QStringLiteral("과학")},
        {QStringLiteral("음악"), QStringLiteral("음악")},
        {QStringLiteral("미술"), QStringLiteral("미술")},
        {QStringLiteral("체육"), QStringLiteral("체육")},
        {QStringLiteral("도덕"), QStringLiteral("도덕")},
        {QStringLiteral("실과"), QStringLiteral("실과")},
        {QStringLiteral("바생"), QStringLiteral("바른생활")},
        {QStringLiteral("슬생"), QStringLiteral("슬기로운생활")},
        {QStringLiteral("즐생"), QStringLiteral("즐거운생활")},
        {QStringLiteral("자율"), QStringLiteral("자율활동")},
        {QStringLiteral("동아리"), QStringLiteral("동아리활동")},
        {QStringLiteral("봉사"), QStringLiteral("봉사활동")},
        {QStringLiteral("진로"), QStringLiteral("진로활동")},
        {QStringLiteral("창체"), QStringLiteral("창의적 체험활동")},
    };
    return names;
}

// This is the comparison key: " Abc " and "abc" match.
QString normalizedKey(const QString& name) {
    return name.trimmed().toLower();
}

}  // namespace

const QStringList& SubjectCatalog::forGrade(int grade) {
    static const QStringList lower = {
        QStringLiteral("국어"), QStringLiteral("수학"), QStringLiteral("바생"),   QStringLiteral("슬생"),
        QStringLiteral("즐생"), QStringLiteral("자율"), QStringLiteral("동아리"), QStringLiteral("진로")};
    static const QStringList middle = {
        QStringLiteral("국어"), QStringLiteral("영어"), QStringLiteral("수학"),   QStringLiteral("사회"),
        QStringLiteral("과학"), QStringLiteral("음악"), QStringLiteral("미술"),   QStringLiteral("체육"),
        QStringLiteral("도덕"), QStringLiteral("자율"), QStringLiteral("동아리"), QStringLiteral("진로")};
    static const QStringList upper = {
        QStringLiteral("국어"), QStringLiteral("영어"), QStringLiteral("수학"), QStringLiteral("사회"),
        QStringLiteral("과학"), QStringLiteral("음악"), QStringLiteral("미술"), QStringLiteral("체육"),
        QStringLiteral("도덕"), QStringLiteral("실과"), QStringLiteral("자율"), QStringLiteral("동아리"),
        QStringLiteral("진로")};
    // Grade 2 or below, including zero or negative grades, gets the lower band; grades 3 and 4 get
    // the middle band; 5 and above get the upper band.
    if (grade <= 2)
        return lower;
    if (grade <= 4)
        return middle;
    return upper;
}

const QStringList& SubjectCatalog::addableBuiltIns() {
    // Walks grades 1, 3 and 5, one per band, and keeps only the first occurrence of each name. The
    // order is the lower band's subjects, then those new in the middle band, then 실과 from the
    // upper band. The three activities are left out, so withCustom rejects them as own subjects.
    static const QStringList addable = [] {
        const QSet<QString> activities = {QStringLiteral("자율"), QStringLiteral("동아리"),
                                          QStringLiteral("진로")};
        QStringList names;
        for (int grade : {1, 3, 5}) {
            for (const QString& subject : forGrade(grade)) {
                if (!activities.contains(subject) && !names.contains(subject))
                    names.append(subject);
            }
        }
        return names;
    }();
    return addable;
}

const QSet<QString>& SubjectCatalog::reservedNames() {
    static const QSet<QString> names = [] {
        QSet<QString> set{QStringLiteral("기타")};
        for (const auto& [shortName, fullName] : fullNames()) {
            set.insert(shortName);
            set.insert(fullName);
        }
        return set;
    }();
    return names;
}

const QSet<QString>& SubjectCatalog::reservedLower() {
    static const QSet<QString> names = [] {
        // isReserved looks names up here by their trimmed, lowercased key.
        QSet<QString> set;
        for (const QString& name : reservedNames())
            set.insert(name.toLower());
        return set;
    }();
    return names;
}

bool SubjectCatalog::isReserved(const QString& name) {
    return reservedLower().contains(normalizedKey(name));
}

bool SubjectCatalog::isAddableBuiltIn(const QString& name) {
    // The name must match exactly after trimming, unlike isReserved, which also lowercases.
    return addableBuiltIns().contains(name.trimmed());
}

QString SubjectCatalog::displayFull(const QString& name) {
    // Scans the 18 pairs with an exact, untrimmed match.
    for (const auto& [shortName, fullName] : fullNames()) {
        if (shortName == name)
            return fullName;
    }
    return name;
}

QStringList SubjectCatalog::withCustom(const QStringList& base, const QStringList& custom) {
    // With no own subjects, base comes back unchanged.
    if (custom.isEmpty())
        return base;
    QStringList result = base;
    QSet<QString> seen;
    // Base names are put in seen first, so an own subject already in the band's list is not
    // appended twice.
    for (const QString& name : base)
        seen.insert(name.toLower());
    for (const QString& entry : custom) {
        const QString name = entry.trimmed();
        if (name.isEmpty())
            continue;
        // Reserved names are dropped unless they are addable built-ins. For grade 1, custom 영어 is
        // added because it is addable and missing from the lower band, while 자율 or 봉사 is dropped.
        if (isReserved(name) && !isAddableBuiltIn(name))
            continue;
        if (seen.contains(name.toLower()))
            continue;
        // The name is appended in its trimmed spelling, and later entries that differ only by case
        // are skipped.
        seen.insert(name.toLower());
        result.append(name);
    }
    return result;
}

QStringList SubjectCatalog::forTimetable(int grade, const QStringList& custom) {
    return withCustom(forGrade(grade), custom);
}

QStringList SubjectCatalog::forCustomClass(const std::optional<QStringList>& chosen, const QStringList& mine,
                                           const std::optional<QStringList>& known) {
    // The fallback is the standard order followed by mine; it is used when nothing was chosen or
    // when nothing chosen survives.
    const QStringList fallback = standardSubjectOrder() + mine;
    if (!chosen)
        return fallback;

    QSet<QString> standardKeys;
    for (const QString& name : standardSubjectOrder())
        standardKeys.insert(normalizedKey(name));
    QSet<QString> mineKeys;
    for (const QString& name : mine)
        mineKeys.insert(normalizedKey(name));
    QSet<QString> knownKeys;
    for (const QString& name : known.value_or(QStringList()))
        knownKeys.insert(normalizedKey(name));

    QStringList result;
    QSet<QString> appended;
    const auto append = [&](const QString& name) {
        const QString key = normalizedKey(name);
        if (key.isEmpty() || appended.contains(key))
            return;
        appended.insert(key);
        result.append(name.trimmed());
    };
    // A chosen subject is kept only while it is still a standard subject or one of mine, so a
    // deleted own subject drops out.
    for (const QString& name : *chosen) {
        const QString key = normalizedKey(name);
        if (standardKeys.contains(key) || mineKeys.contains(key))
            append(name);
    }
    // Own subjects missing from known were created after the class was saved, so they are
    // appended; when known is absent, every own subject counts as new.
    for (const QString& name : mine) {
        if (!knownKeys.contains(normalizedKey(name)))
            append(name);
    }
    // If every chosen subject was dropped and no new own subject exists, the class gets the full
    // fallback list instead of an empty one.
    return result.isEmpty() ? fallback : result;
}

}  // namespace quillory
