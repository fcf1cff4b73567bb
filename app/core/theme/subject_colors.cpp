/*
 * Gives each subject a background, foreground and accent for dark and light themes. A name is
 * looked up among the built-in subjects, then among long names that map to them. Any other
 * non-blank name is hashed into one of eight custom palettes, so it gets the same colours on every
 * run. Blank names, 기타 and a padded 창체 get grey.
 */
#include "app/core/theme/subject_colors.h"

#include "platform/ui/theme.h"

#include <QHash>

#include <array>

namespace quillory {
namespace {

struct SubjectEntry {
    const char16_t* name;
    QRgb dark[3];
    QRgb light[3];
};

// Background, foreground and accent for each built-in subject, dark then light.
constexpr SubjectEntry kSubjects[] = {
    {u"국어", {0xFF9C5468, 0xFFFFB1C4, 0xFFF2547B}, {0xFFFF8FAB, 0xFF9F1239, 0xFFE11D48}},
    {u"수학", {0xFF9C5C44, 0xFFFFBA9A, 0xFFF26B3D}, {0xFFFF9B71, 0xFF9A3412, 0xFFEA580C}},
    {u"영어", {0xFF3D7A77, 0xFF9FE0DD, 0xFF3CB7B0}, {0xFF5BC4BF, 0xFF115E59, 0xFF0D9488}},
    {u"사회", {0xFF6754A1, 0xFFC9B7FF, 0xFF9772F0}, {0xFFA78BFA, 0xFF4C1D95, 0xFF7C3AED}},
    {u"과학", {0xFF2F8551, 0xFF92F0B0, 0xFF37C26B}, {0xFF4ADE80, 0xFF14532D, 0xFF16A34A}},
    {u"음악", {0xFF94436F, 0xFFFFA1CE, 0xFFE2569E}, {0xFFF472B6, 0xFF831843, 0xFFDB2777}},
    {u"미술", {0xFF9A5824, 0xFFFFB87C, 0xFFEE7220}, {0xFFFB923C, 0xFF7C2D12, 0xFFEA580C}},
    {u"체육", {0xFF3D6699, 0xFF9CC8FF, 0xFF3B83E0}, {0xFF60A5FA, 0xFF1E3A8A, 0xFF2563EB}},
    {u"도덕", {0xFF9C7616, 0xFFFFD877, 0xFFE0A312}, {0xFFFBBF24, 0xFF78350F, 0xFFD97706}},
    {u"실과", {0xFF658C20, 0xFFC9F082, 0xFF84B423}, {0xFFA3E635, 0xFF365314, 0xFF65A30D}},
    {u"창체", {0xFF5C6677, 0xFFBFC8D2, 0xFF6F7B8A}, {0xFF94A3B8, 0xFF1E293B, 0xFF475569}},
    {u"자율", {0xFF7A6FA1, 0xFFD8CCFF, 0xFF9A85F0}, {0xFFC4B5FD, 0xFF4C1D95, 0xFF8B5CF6}},
    {u"동아리", {0xFF8A85A1, 0xFFE9E2FF, 0xFFA89DDA}, {0xFFDDD6FE, 0xFF5B21B6, 0xFF7C3AED}},
    {u"봉사", {0xFF917FA1, 0xFFF1DCFF, 0xFFB58AD7}, {0xFFE9D5FF, 0xFF6B21A8, 0xFF9333EA}},
    {u"진로", {0xFF7A82A1, 0xFFD8DEFF, 0xFF8B95DA}, {0xFFC7D2FE, 0xFF3730A3, 0xFF6366F1}},
    {u"바생", {0xFF9A6585, 0xFFFFC0DC, 0xFFE075A4}, {0xFFF9A8D4, 0xFF831843, 0xFFDB2777}},
    {u"슬생", {0xFF52916A, 0xFFA6F2C2, 0xFF5DBA80}, {0xFF86EFAC, 0xFF14532D, 0xFF16A34A}},
    {u"즐생", {0xFF9C8A47, 0xFFFFEFA8, 0xFFDEBA45}, {0xFFFDE68A, 0xFF78350F, 0xFFD97706}},
};

// Each pair maps a long name to a short name, and every short name here is a row of kSubjects, so
// an alias match always finds its colours.
constexpr std::pair<const char16_t*, const char16_t*> kAliases[] = {
    {u"바른생활", u"바생"}, {u"슬기로운생활", u"슬생"},    {u"즐거운생활", u"즐생"},
    {u"자율활동", u"자율"}, {u"동아리활동", u"동아리"},    {u"진로활동", u"진로"},
    {u"봉사활동", u"봉사"}, {u"창의적 체험활동", u"창체"},
};

constexpr QRgb kCustomDark[8][3] = {
    {0xFF892989, 0xFFF8BFF8, 0xFFD65CD6}, {0xFF297089, 0xFFBFE9F8, 0xFF5CB6D6},
    {0xFF722226, 0xFFF8BFBF, 0xFFD65C5C}, {0xFF605334, 0xFFF8DFBF, 0xFFD6A05C},
    {0xFF5A7133, 0xFFEBF8BF, 0xFFBBD65C}, {0xFF346041, 0xFFBFF8D0, 0xFF5CD681},
    {0xFF858929, 0xFFF8F8BF, 0xFFD6D65C}, {0xFF292A89, 0xFFBFC8F8, 0xFF5C70D6},
};
constexpr QRgb kCustomLight[8][3] = {
    {0xFFE56CE5, 0xFF340934, 0xFFB319B2}, {0xFF6CC5E5, 0xFF0F4457, 0xFF198AB3},
    {0xFFEF6F6F, 0xFF340909, 0xFFB31919}, {0xFFD9BE9C, 0xFF4F3617, 0xFF9E6C2E},
    {0xFFC9E36E, 0xFF47570F, 0xFF91B319}, {0xFFA9DDB9, 0xFF184E29, 0xFF309C51},
    {0xFF9A9A4A, 0xFF2C2C11, 0xFF7A7A1F}, {0xFF5B6FD6, 0xFF091034, 0xFF1F36AD},
};

// These hold the same values as the 창체 row and serve names that fit nowhere else.
constexpr QRgb kGreyDark[3] = {0xFF5C6677, 0xFFBFC8D2, 0xFF6F7B8A};
constexpr QRgb kGreyLight[3] = {0xFF94A3B8, 0xFF1E293B, 0xFF475569};

SubjectColorSet fromRgb(const QRgb (&rgb)[3]) {
    return {QColor::fromRgba(rgb[0]), QColor::fromRgba(rgb[1]), QColor::fromRgba(rgb[2])};
}

const SubjectEntry* findSubject(const QString& name) {
    for (const SubjectEntry& entry : kSubjects) {
        // There is no trimming at this step, so " 국어" misses here and ends in the custom palette.
        if (name == QString::fromUtf16(entry.name))
            return &entry;
    }
    return nullptr;
}

const SubjectEntry* findAlias(const QString& name) {
    for (const auto& [longName, shortName] : kAliases) {
        if (name == QString::fromUtf16(longName))
            return findSubject(QString::fromUtf16(shortName));
    }
    return nullptr;
}

}  // namespace

SubjectColorSet SubjectColors::of(const QWidget* context, const QString& subject) {
    return of(ui::themeOf(context).dark, subject);
}

SubjectColorSet SubjectColors::of(bool dark, const QString& subject) {
    const SubjectEntry* entry = findSubject(subject);
    if (!entry)
        entry = findAlias(subject);
    if (entry)
        return fromRgb(dark ? entry->dark : entry->light);
    // Trimming here sends " 창체 ", which missed the exact lookup, to grey like the built-in 창체, and
    // sends blank names to grey too.
    const QString trimmed = subject.trimmed();
    if (!trimmed.isEmpty() && trimmed != QStringLiteral("기타") && trimmed != QStringLiteral("창체")) {
        const int index = customPaletteIndex(trimmed);
        return fromRgb(dark ? kCustomDark[index] : kCustomLight[index]);
    }
    return fromRgb(dark ? kGreyDark : kGreyLight);
}

int SubjectColors::customPaletteIndex(const QString& name) {
    // stableHash never returns a negative value, so the index is always 0 to 7; "AB" hashes to
    // 2081 and takes entry 1.
    return stableHash(name.trimmed()) % 8;
}

int SubjectColors::stableHash(const QString& text) {
    constexpr qint64 kModulus = 1000003;
    // qint64 holds h * 31 + unit, at most about 31 million, clear of overflow before the modulus
    // is taken.
    qint64 h = 0;
    for (const QChar unit : text)
        h = (h * 31 + unit.unicode()) % kModulus;
    return static_cast<int>(h);
}

}  // namespace quillory
