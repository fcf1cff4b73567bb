/*
 * Checks the pure work-log rules without any store: Unicode trimming, the filter that picks and
 * orders entries by the completion switch, category and search text, the count of open entries per
 * category, and the colours a work-log chip takes when checked or not under both themes. Entries
 * are built at fixed minute offsets from one morning, so creation order alone decides the expected
 * newest-first order. Each rule is checked against a table of cases whose expected ids or chip
 * colours are compared in order.
 */
#include "app/core/theme/app_theme.h"
#include "app/core/utils/unicode_trim.h"
#include "app/features/work_log/utils/work_log_filter.h"
#include "app/features/work_log/widgets/work_log_chips.h"
#include "platform/ui/contrast.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Every entry's createdAt is this instant plus its minute offset, so a larger offset means a newer
// entry.
const QDateTime kMorning(QDate(2026, 4, 20), QTime(9, 0));

// Fills only the fields the rules read; for example entry("gana", 2) is created at 09:02 and has
// no category.
WorkLogEntry entry(const QString& id, int minutesAfter, bool done = false, const QString& category = {},
                   const QString& title = {}, const QString& content = {}) {
    return WorkLogEntry{.id = id,
                        .title = title,
                        .content = content,
                        .createdAt = kMorning.addSecs(minutesAfter * 60),
                        .isCompleted = done,
                        .category = category};
}

// Keeps the filtered order, so a comparison checks both which entries were kept and how they were
// sorted.
QStringList idsOf(const QList<WorkLogEntry>& entries) {
    QStringList ids;
    for (const WorkLogEntry& e : entries)
        ids.append(e.id);
    return ids;
}

TEST(UnicodeTrimTest, TrimsEveryWhiteSpaceAndTheByteOrderMark) {
    // Mixes ASCII controls with no-break, ideographic and line separators, the next-line control
    // and the byte order mark; unicodeTrimmed must strip all of them from both ends.
    const QString spaces = QStringLiteral("\t\r\n \u00A0\u3000\uFEFF\u2028\u0085\u202F");
    // The space between the two syllables survives, so only the ends are trimmed.
    EXPECT_EQ(unicodeTrimmed(spaces + QStringLiteral("행 정") + spaces), QStringLiteral("행 정"));
    EXPECT_EQ(unicodeTrimmed(spaces), QString());
    EXPECT_EQ(unicodeTrimmed(QString()), QString());
    EXPECT_FALSE(isUnicodeWhiteSpace(QChar(u'\u200B')));  // a zero-width space is no white space
}

TEST(WorkLogFilterTest, KeepsBySwitchCategoryAndSearch) {
    // Offsets 1 to 4 make "bare" the newest and "report" the oldest, and "done" is the only
    // completed entry.
    const QList<WorkLogEntry> all{
        entry("report", 1, false, "", "Monthly report"),
        entry("gana", 2, false, "행정", "가나", "다라"),
        entry("done", 3, true, "행정", "정리"),
        entry("bare", 4, false, "", "메모"),
    };
    struct Case {
        const char* what;
        WorkLogFilter filter;
        QStringList ids;
    };
    // Open entries come newest first and completed ones after them, so "done" (09:03) follows
    // "report" (09:01). A default filter keeps every category, while an empty category string
    // keeps only uncategorised entries. Category matching is exact and untrimmed, but search text
    // is trimmed and compared without case. Title and body are searched as one text joined by a
    // line break.
    const QList<Case> cases{
        {"everything, open first, newest first", {}, {"bare", "gana", "report", "done"}},
        {"switch off hides the completed", {.includeCompleted = false}, {"bare", "gana", "report"}},
        {"empty-text filter lists the uncategorised", {.category = QString()}, {"bare", "report"}},
        {"a category exactly", {.category = QStringLiteral("행정")}, {"gana", "done"}},
        {"a category differing in spaces", {.category = QStringLiteral("행정 ")}, {}},
        {"search trimmed and case-blind", {.search = QStringLiteral("\u3000 REPORT \uFEFF")}, {"report"}},
        {"spaces only list everything",
         {.search = QStringLiteral("   ")},
         {"bare", "gana", "report", "done"}},
        {"title and body joined by a line break", {.search = QStringLiteral("나다")}, {}},
        {"the line break is searchable", {.search = QStringLiteral("나\n다")}, {"gana"}},
        {"the body is searched", {.search = QStringLiteral("다라")}, {"gana"}},
    };
    // The case description is streamed into the failure message, so a failing row names itself.
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(filterWorkLogs(all, c.filter)), c.ids) << c.what;
}

TEST(WorkLogFilterTest, CountsOpenEntriesPerCategory) {
    // Open entries: a and b without a category and c in 행정. Entries d and e are completed, so 수업
    // has no open entry.
    const QList<WorkLogEntry> all{entry("a", 1), entry("b", 2), entry("c", 3, false, "행정"),
                                  entry("d", 4, true, "행정"), entry("e", 5, true, "수업")};
    const QMap<QString, int> counts = openCountsByCategory(all);
    // A category whose entries are all completed gets no key rather than a zero count, and
    // uncategorised entries are counted under the empty-string key.
    EXPECT_EQ(counts, (QMap<QString, int>{{QString(), 2}, {QStringLiteral("행정"), 1}}));
    int total = 0;
    for (const int count : counts)
        total += count;
    EXPECT_EQ(total, 3);
    EXPECT_TRUE(openCountsByCategory({}).isEmpty());
}

TEST(WorkLogChipTest, SelectedChipsStandOutInTheirColourAndOthersStayQuiet) {
    // The same expectations run under the dark and the light theme, because each expected colour
    // is read from the theme applied to the host.
    for (const ui::ThemePtr& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        QWidget host;
        ui::applyTheme(&host, theme);
        const AppColorsExtension& colors = AppColorsContext::colors(&host);
        // The chip's accent is given as a pointer to an AppColorsExtension member and is resolved
        // against the host's theme.
        WorkLogChip* page =
            makeWorkLogChip(QStringLiteral("행정"), &AppColorsExtension::pastelLavender, &host);
        WorkLogChip* editor =
            makeWorkLogChip(QStringLiteral("없음"), &AppColorsExtension::textSecondary, &host);
        // Overrides only the unchecked outline width: 0.8 here, where the page chip keeps 0.6.
        editor->setRestingOutlineWidth(0.8);
        // A checked fill is the accent at 22% alpha, and an unchecked fill is surfaceAlt at 50%.
        QColor lavender22 = colors.pastelLavender;
        lavender22.setAlphaF(0.22F);
        QColor surfaceAlt50 = colors.surfaceAlt;
        surfaceAlt50.setAlphaF(0.5F);
        struct Case {
            const char* what;
            WorkLogChip* chip;
            bool selected;
            ui::ChipColors look;
        };
        // A checked chip draws its text in readableOnTint of the accent at the same 0.22 tint, in
        // bold, with a 1.4 outline. An unchecked chip uses the border and textSecondary colours in
        // medium weight.
        const QList<Case> cases{
            {"selected",
             page,
             true,
             {lavender22, colors.pastelLavender, ui::readableOnTint(colors.pastelLavender, 0.22, *theme),
              QFont::Bold, 1.4}},
            {"not selected",
             page,
             false,
             {surfaceAlt50, colors.border, colors.textSecondary, QFont::Medium, 0.6}},
            {"not selected in the editor",
             editor,
             false,
             {surfaceAlt50, colors.border, colors.textSecondary, QFont::Medium, 0.8}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The page chip is checked and then unchecked, so currentColors must follow the
            // current checked state and not the first one set.
            c.chip->setChecked(c.selected);
            const ui::ChipColors look = c.chip->currentColors();
            EXPECT_EQ(look.fill, c.look.fill);
            EXPECT_EQ(look.outline, c.look.outline);
            EXPECT_EQ(look.text, c.look.text);
            EXPECT_EQ(look.weight, c.look.weight);
            EXPECT_DOUBLE_EQ(look.outlineWidth, c.look.outlineWidth);
        }
    }
}

}  // namespace
}  // namespace quillory
