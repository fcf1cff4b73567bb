/*
 * Pins how attendance marks are presented and the rules for proof papers, using GoogleTest. One
 * table holds the expected symbol, label, ARGB colour and chip and legend words for every mark,
 * and a loop checks the style functions against it. Other tests check group and kind ordering, and
 * that an installed family from markSymbolFamilies can draw each symbol. The rest check how
 * paperStatus, docSubmittedBgColor, papersCalledFor, missingPapers and papersToSave treat the
 * flags in AttendanceDocs. The font test reads the fonts installed on the machine, so its outcome
 * depends on that environment.
 */
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/utils/proof_papers.h"

#include <QFontDatabase>
#include <QRawFont>

#include <gtest/gtest.h>

namespace quillory {
namespace {

// One row of expected presentation per mark; chipWord is compared with markKindWord and legendWord
// with legendKindWord.
struct MarkRow {
    AttendanceMark mark;
    char32_t symbol;
    const char* label;
    QRgb color;
    const char* chipWord;
    const char* legendWord;
};

// Rows run in four groups of four (absent, late, early leave, result), each in the kind order
// sick, unauthorized, other, acknowledged; the sickResult row is the only one whose chip and
// legend words differ.
const MarkRow kRows[] = {
    {AttendanceMark::sickAbsent, U'\u2661', "질병결석", 0xFFFF8FAB, "질병", "질병"},
    {AttendanceMark::unauthorizedAbsent, U'\u2665', "미인정결석", 0xFFE53935, "미인정", "미인정"},
    {AttendanceMark::otherAbsent, U'\u25B2', "기타결석", 0xFFAB47BC, "기타", "기타"},
    {AttendanceMark::acknowledgedAbsent, U'\u25B3', "출석인정결석", 0xFF42A5F5, "출석인정", "출석인정"},
    {AttendanceMark::sickLate, U'\uFF03', "질병지각", 0xFFFFA726, "질병", "질병"},
    {AttendanceMark::unauthorizedLate, U'X', "미인정지각", 0xFFE65100, "미인정", "미인정"},
    {AttendanceMark::otherLate, U'\u2260', "기타지각", 0xFFCE93D8, "기타", "기타"},
    {AttendanceMark::acknowledgedLate, U'\u25C1', "출석인정지각", 0xFF81D4FA, "출석인정", "출석인정"},
    {AttendanceMark::sickEarlyLeave, U'@', "질병조퇴", 0xFFFFEE58, "질병", "질병"},
    {AttendanceMark::unauthorizedEarlyLeave, U'\u25CE', "미인정조퇴", 0xFFF9A825, "미인정", "미인정"},
    {AttendanceMark::otherEarlyLeave, U'\u2194', "기타조퇴", 0xFFB39DDB, "기타", "기타"},
    {AttendanceMark::acknowledgedEarlyLeave, U'\u25B7', "출석인정조퇴", 0xFF80CBC4, "출석인정", "출석인정"},
    {AttendanceMark::sickResult, U'\u2606', "결석결과", 0xFF9E9E9E, "질병", "결석"},
    {AttendanceMark::unauthorizedResult, U'\u25C7', "미인정결과", 0xFF616161, "미인정", "미인정"},
    {AttendanceMark::otherResult, U'\u3013', "기타결과", 0xFF8D6E63, "기타", "기타"},
    {AttendanceMark::acknowledgedResult, U'\u25BD', "출석인정결과", 0xFF78909C, "출석인정", "출석인정"},
};

TEST(AttendanceMarkStyleTest, EachOfTheSixteenMarksHasItsSymbolLabelColourAndWords) {
    // The loop walks the table rather than the enum, so this size check is what fails when a mark
    // is added without a row.
    ASSERT_EQ(std::size(kRows), static_cast<std::size_t>(AttendanceMark::count));
    for (const MarkRow& row : kRows) {
        SCOPED_TRACE(row.label);
        const QString symbol = markSymbol(row.mark);
        // A symbol outside the Basic Multilingual Plane would take two UTF-16 units and fail here;
        // the check also keeps at(0) in range before the comparison below.
        ASSERT_EQ(symbol.size(), 1);
        EXPECT_EQ(static_cast<char32_t>(symbol.at(0).unicode()), row.symbol);
        EXPECT_EQ(markLabel(row.mark), QString::fromUtf8(row.label));
        EXPECT_EQ(markColor(row.mark).rgba(), row.color);
        EXPECT_EQ(markKindWord(row.mark), QString::fromUtf8(row.chipWord));
        EXPECT_EQ(legendKindWord(row.mark), QString::fromUtf8(row.legendWord));
    }
}

TEST(AttendanceMarkStyleTest, GroupsAndKindsFollowTheFixedOrder) {
    // The expected order is the same kind order used inside each group of kRows.
    EXPECT_EQ(marksOf(MarkGroup::late),
              (QList<AttendanceMark>{AttendanceMark::sickLate, AttendanceMark::unauthorizedLate,
                                     AttendanceMark::otherLate, AttendanceMark::acknowledgedLate}));
    // markOf and markKind are checked as inverse lookups between a group-and-kind pair and a mark.
    EXPECT_EQ(markOf(MarkGroup::result, MarkKind::sick), AttendanceMark::sickResult);
    EXPECT_EQ(markKind(AttendanceMark::acknowledgedEarlyLeave), MarkKind::acknowledged);

    // The first word is expected from markGroupWord and the second from legendGroupHeading; only
    // the result group's two differ.
    const std::pair<MarkGroup, std::pair<const char*, const char*>> words[] = {
        {MarkGroup::absent, {"결석", "결석"}},
        {MarkGroup::late, {"지각", "지각"}},
        {MarkGroup::earlyLeave, {"조퇴", "조퇴"}},
        {MarkGroup::result, {"기타", "기타(결과)"}},
    };
    for (const auto& [group, expected] : words) {
        EXPECT_EQ(markGroupWord(group), QString::fromUtf8(expected.first));
        EXPECT_EQ(legendGroupHeading(group), QString::fromUtf8(expected.second));
    }
}

// Each symbol is drawn by the first installed family of the list that has it; some family must.
TEST(AttendanceMarkStyleTest, EverySymbolResolvesToAnInstalledFontThatHasIt) {
    const QStringList installed = QFontDatabase::families();
    for (AttendanceMark mark : AttendanceMark::values()) {
        const QChar symbol = markSymbol(mark).at(0);
        QString drawnBy;
        for (const QString& family : markSymbolFamilies()) {
            // Skipping uninstalled families matters because QFont would otherwise resolve to a
            // substitute, and supportsCharacter would then test that substitute instead.
            if (!installed.contains(family))
                continue;
            QFont font(family);
            font.setPixelSize(18);
            if (QRawFont::fromFont(font).supportsCharacter(symbol)) {
                drawnBy = family;
                break;
            }
        }
        EXPECT_FALSE(drawnBy.isEmpty()) << markLabel(mark).toStdString();
    }
    // Only the first two families are pinned, in this order, because the earliest family in the
    // list that has the glyph is the one that draws it.
    EXPECT_EQ(markSymbolFamilies().mid(0, 2), (QStringList{"Noto Sans Symbols 2", "Segoe UI Symbol"}));
}

// A nullopt background means docSubmittedBgColor must return no colour at all.
struct PaperCase {
    const char* what;
    std::optional<AttendanceMark> mark;
    AttendanceDocs docs;
    PaperStatus status;
    std::optional<QRgb> background;  // ARGB with the 22 % alpha
};

TEST(ProofPapersTest, StatusAndBackgroundFollowTheMarksPapers) {
    constexpr QRgb pink = 0x38FF8FAB;  // 0xFF8FAB at 22 % (56/255)
    // Uses the same 0x38 alpha over the acknowledgedAbsent colour 0xFF42A5F5; the cases show
    // complete status mapping to pink and partial to blue, whatever the mark.
    constexpr QRgb blue = 0x3842A5F5;
    // Flags for papers a mark does not call for never count: other papers on a sick absence, or
    // any flags on otherAbsent or with no mark, give none and no background.
    const PaperCase cases[] = {
        {"sick absence with its report",
         AttendanceMark::sickAbsent,
         {.sickDoc = true},
         PaperStatus::complete,
         pink},
        {"sick absence without", AttendanceMark::sickAbsent, {}, PaperStatus::none, std::nullopt},
        {"sick absence with other papers only",
         AttendanceMark::sickAbsent,
         {.applyDoc = true},
         PaperStatus::none,
         std::nullopt},
        {"acknowledged with both",
         AttendanceMark::acknowledgedAbsent,
         {.applyDoc = true, .reportDoc = true},
         PaperStatus::complete,
         pink},
        {"acknowledged with the report only",
         AttendanceMark::acknowledgedAbsent,
         {.reportDoc = true},
         PaperStatus::partial,
         blue},
        {"acknowledged with the application only",
         AttendanceMark::acknowledgedAbsent,
         {.applyDoc = true},
         PaperStatus::partial,
         blue},
        {"other absence with stored flags",
         AttendanceMark::otherAbsent,
         {.sickDoc = true, .applyDoc = true, .reportDoc = true},
         PaperStatus::none,
         std::nullopt},
        {"no mark with stored flags", std::nullopt, {.sickDoc = true}, PaperStatus::none, std::nullopt},
    };
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(paperStatus(c.mark, c.docs), c.status);
        const std::optional<QColor> background = docSubmittedBgColor(c.mark, c.docs);
        // Asserting presence first keeps the dereference below from reaching an empty optional.
        ASSERT_EQ(background.has_value(), c.background.has_value());
        if (background) {
            EXPECT_EQ(background->rgba(), *c.background);
        }
    }
}

TEST(ProofPapersTest, OnlyTheTwoAbsencesCallForPapersAndOnlyThoseAreSaved) {
    EXPECT_EQ(papersCalledFor(AttendanceMark::sickAbsent), QList<ProofPaper>{ProofPaper::sickDoc});
    EXPECT_EQ(papersCalledFor(AttendanceMark::acknowledgedAbsent),
              (QList<ProofPaper>{ProofPaper::applyDoc, ProofPaper::reportDoc}));
    EXPECT_TRUE(papersCalledFor(AttendanceMark::sickLate).isEmpty());
    EXPECT_TRUE(papersCalledFor(std::nullopt).isEmpty());
    // missingPapers lists the called-for papers whose flag is unset, here the application when
    // only the report is ticked.
    EXPECT_EQ(missingPapers(AttendanceMark::acknowledgedAbsent, {.reportDoc = true}),
              QList<ProofPaper>{ProofPaper::applyDoc});

    const AttendanceDocs allTicked{.sickDoc = true, .applyDoc = true, .reportDoc = true};
    // papersToSave keeps only the flags the mark calls for, dropping applyDoc and reportDoc here;
    // below, it returns nullopt both for a mark that calls for no papers and for a sick absence
    // whose report flag is unset.
    EXPECT_EQ(papersToSave(AttendanceMark::sickAbsent, allTicked), (AttendanceDocs{.sickDoc = true}));
    EXPECT_EQ(papersToSave(AttendanceMark::acknowledgedAbsent, {.applyDoc = true}),
              (AttendanceDocs{.applyDoc = true}));
    EXPECT_EQ(papersToSave(AttendanceMark::sickLate, allTicked), std::nullopt);
    EXPECT_EQ(papersToSave(AttendanceMark::sickAbsent, {.applyDoc = true}), std::nullopt);

    // Each paper also has its own checkbox label, pinned here word for word.
    EXPECT_EQ(proofPaperCheckLabel(ProofPaper::sickDoc), QStringLiteral("결석신고서 제출"));
    EXPECT_EQ(proofPaperCheckLabel(ProofPaper::applyDoc), QStringLiteral("신청서 제출"));
    EXPECT_EQ(proofPaperCheckLabel(ProofPaper::reportDoc), QStringLiteral("보고서 제출"));
}

}  // namespace
}  // namespace quillory
