/*
 * Checks names typed for custom classes and own subjects and returns the first broken rule as a
 * message to show, or none. Both checks first normalize the input with normalizeCustomSubject.
 * They then test, in order, emptiness, length in code points, forbidden signs, reserved catalogue
 * names (subjects only) and clashes with existing names. Because of that order, a name that is too
 * long and also a duplicate reports only its length.
 */
#include "app/features/class_management/utils/name_rules.h"

#include "app/core/constants/subject_catalog.h"

namespace quillory {
namespace {

constexpr int kClassNameMaxLength = 20;
constexpr int kSubjectNameMaxLength = 12;
constexpr int kMaxOwnSubjects = 20;

// C0 controls (0x00 to 0x1F) and DEL. Tabs and line breaks do not reach this check, because
// simplified() has already turned them into blanks.
bool isControl(QChar c) {
    return c.unicode() <= 0x1F || c.unicode() == 0x7F;
}

bool hasForbiddenClassNameSign(const QString& name) {
    // Class names refuse path and wildcard signs, quotes, angle brackets, the bar and square
    // brackets.
    static const QString signs = QStringLiteral("/\\:*?\"<>|[]");
    for (const QChar c : name) {
        if (signs.contains(c) || isControl(c))
            return true;
    }
    return false;
}

// Subjects use a different set, which includes the dot but not quotes, angle brackets or the bar.
// They also refuse any name that opens or closes with two underscores, such as "__x" or "x__".
bool hasForbiddenSubjectSign(const QString& name) {
    static const QString signs = QStringLiteral("/\\.:?*[]");
    for (const QChar c : name) {
        if (signs.contains(c))
            return true;
    }
    return name.startsWith(QStringLiteral("__")) || name.endsWith(QStringLiteral("__"));
}

// Names compare without any white space and ignoring case.
QString duplicateKey(const QString& name) {
    QString key;
    key.reserve(name.size());
    for (const QChar c : name) {
        if (!c.isSpace())
            key.append(c);
    }
    return key.toLower();
}

}  // namespace

QString normalizeCustomSubject(const QString& text) {
    return text.simplified();
}

int codePointCount(const QString& text) {
    // toUcs4 merges a surrogate pair into one unit, so an emoji counts 1 here while QString::size
    // counts 2.
    return static_cast<int>(text.toUcs4().size());
}

std::optional<QString> validateClassName(const QString& name, const QStringList& existingLabels) {
    const QString normalized = normalizeCustomSubject(name);
    if (normalized.isEmpty())
        return QStringLiteral("학급 이름을 입력해 주세요");
    if (codePointCount(normalized) > kClassNameMaxLength)
        return QStringLiteral("학급 이름은 20자까지 쓸 수 있어요");
    if (hasForbiddenClassNameSign(normalized))
        return QStringLiteral("학급 이름에 쓸 수 없는 기호가 있어요 (/ \\ : * ? \" < > | [ ])");
    // The existing labels are not normalized first, but duplicateKey strips all their white space
    // anyway.
    const QString key = duplicateKey(normalized);
    for (const QString& label : existingLabels) {
        if (duplicateKey(label) == key)
            return QStringLiteral("이미 있는 학급 이름이에요");
    }
    return std::nullopt;
}

std::optional<QString> validateCustomSubject(const QString& input, const QStringList& currentSubjects,
                                             const std::optional<QStringList>& offeredBuiltIns) {
    const QString name = normalizeCustomSubject(input);
    if (name.isEmpty())
        return QStringLiteral("과목 이름을 입력해 주세요");
    if (codePointCount(name) > kSubjectNameMaxLength)
        return QStringLiteral("과목 이름은 12자까지 쓸 수 있어요");
    if (hasForbiddenSubjectSign(name))
        return QStringLiteral("과목 이름에 쓸 수 없는 기호가 있어요 (/ \\ . : ? * [ ] 등)");
    // With no offered list, every reserved name counts as a duplicate. With a list, a reserved
    // name in it is a duplicate, and one outside it passes only if the catalogue marks it addable.
    if (SubjectCatalog::isReserved(name)) {
        if (!offeredBuiltIns || offeredBuiltIns->contains(name))
            return QStringLiteral("이미 있는 기본 과목이에요");
        if (!SubjectCatalog::isAddableBuiltIn(name))
            return QStringLiteral("기본 과목 이름이라 쓸 수 없어요. 조금 다르게 적어 주세요");
    }
    // Existing subjects are only trimmed and lowercased, so inner blanks count here: "A B" and
    // "ab" do not clash, unlike class names.
    const QString lowered = name.toLower();
    for (const QString& subject : currentSubjects) {
        if (subject.trimmed().toLower() == lowered)
            return QStringLiteral("이미 추가한 과목이에요");
    }
    // The cap is tested after the duplicate check, so a repeated name at 20 subjects reports the
    // repeat.
    if (currentSubjects.size() >= kMaxOwnSubjects)
        return QStringLiteral("과목은 20개까지 생성할 수 있어요");
    return std::nullopt;
}

}  // namespace quillory
