/*
 * Checks the small widgets of the class setup on their own, outside the app: event and holiday
 * tiles, the custom subject chip, the saved badge, labelled fields, group headers, period check
 * rows and choice chips. Each test builds a widget from plain values, reads back its texts, tone
 * colours and accessible names, and counts the signals of clicks with QSignalSpy. Chips are shown
 * to change their selection only when their owner tells them to.
 */
#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/class_info_pieces.h"
#include "app/features/class_management/widgets/custom_subject_chip.h"
#include "app/features/class_management/widgets/event_editor_pieces.h"
#include "app/features/class_management/widgets/school_event_tiles.h"
#include "app/features/class_management/widgets/subject_chip_wrap.h"
#include "platform/ui/icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillory {
namespace {

const AppColorsExtension& colors() {
    return AppColorsExtension::dark();  // what a widget without a theme is drawn with
}

// An event tile keeps its title text as given, markup included, shows start and end as ISO dates
// joined by " ~ ", and gives its pill the tone of its category.
TEST(SetUpPiecesTest, EventTilesShowTheCategoryToneAndTheirDays) {
    SchoolEvent outside;
    outside.title = QStringLiteral("<i>현장체험학습</i>");
    outside.category = QStringLiteral("시수외");
    outside.date = QDate(2026, 5, 7);
    outside.endDate = QDate(2026, 5, 8);
    EventTile tile(outside);
    EXPECT_EQ(tile.dateLine(), QStringLiteral("2026-05-07 ~ 2026-05-08"));
    EXPECT_EQ(tile.title(), QStringLiteral("<i>현장체험학습</i>"));
    EXPECT_EQ(tile.findChild<TonePill*>()->toneColor(), colors().pastelLavender);
    EXPECT_EQ(tile.editButton()->accessibleName(), QStringLiteral("편집"));

    const struct {
        const char* category;
        QColor tone;
    } tones[] = {
        {"창체", colors().pastelBlue}, {"시수외", colors().pastelLavender}, {"행사", colors().pastelPeach}};
    // eventCategoryTone returns a pointer to a colour member of the palette, so it is applied with
    // .* to colors(); each of the three categories has its own pastel.
    for (const auto& c : tones)
        EXPECT_EQ(colors().*eventCategoryTone(QString::fromUtf8(c.category)), c.tone) << c.category;

    SchoolEvent oneDay = outside;
    // Without an end date the date line holds only the start day.
    oneDay.endDate.reset();
    EXPECT_EQ(EventTile(oneDay).dateLine(), QStringLiteral("2026-05-07"));

    // The row and its edit button edit; the bin deletes.
    QSignalSpy edits(&tile, &CalendarItemTile::editRequested);
    QSignalSpy deletes(&tile, &CalendarItemTile::deleteRequested);
    // One click on each button must give exactly one signal of its own kind and none of the other.
    tile.editButton()->click();
    tile.deleteButton()->click();
    EXPECT_EQ(edits.size(), 1);
    EXPECT_EQ(deletes.size(), 1);
}

// A holiday tile has no edit button at all, null rather than hidden, a 공휴일 pill in pink and only
// its one date.
TEST(SetUpPiecesTest, HolidayTilesOnlyDelete) {
    HolidayTile tile(CustomHoliday{.name = QStringLiteral("개교기념일"), .date = QDate(2026, 4, 20)});
    EXPECT_EQ(tile.editButton(), nullptr);
    EXPECT_EQ(tile.dateLine(), QStringLiteral("2026-04-20"));
    EXPECT_EQ(tile.findChild<TonePill*>()->text(), QStringLiteral("공휴일"));
    EXPECT_EQ(tile.findChild<TonePill*>()->toneColor(), colors().pastelPink);
}

TEST(SetUpPiecesTest, SmallViewsCarryTheirTextsAndNames) {
    // The remove button names its subject in its tooltip and sends that subject as the first
    // argument of removeRequested.
    CustomSubjectChip chip(QStringLiteral("코딩"));
    QSignalSpy removals(&chip, &CustomSubjectChip::removeRequested);
    EXPECT_EQ(chip.removeButton()->toolTip(), QStringLiteral("코딩 삭제"));
    chip.removeButton()->click();
    ASSERT_EQ(removals.size(), 1);
    EXPECT_EQ(removals.first().first().toString(), QStringLiteral("코딩"));

    // A fresh badge reads 미설정 in peach; showClass replaces both its text and its tone, here with
    // mint.
    SavedBadge badge;
    EXPECT_EQ(badge.text(), QStringLiteral("미설정"));
    EXPECT_EQ(badge.toneColor(), colors().pastelPeach);
    badge.showClass(QStringLiteral("3학년 2반"));
    EXPECT_EQ(badge.text(), QStringLiteral("3학년 2반"));
    EXPECT_EQ(badge.toneColor(), colors().pastelMint);

    // LabeledField gives the combo box the label text as accessible name and makes its label the
    // box's buddy, so screen readers and the label's shortcut reach the box.
    auto* grade = new QComboBox;
    LabeledField field(QStringLiteral("학년"), grade);
    EXPECT_EQ(grade->accessibleName(), QStringLiteral("학년"));
    EXPECT_EQ(field.findChild<QLabel*>()->buddy(), grade);

    // The header holds the title and the bracketed count as two labels, read back in child order.
    GroupHeader header(QStringLiteral("행사"), 3);
    QStringList texts;
    for (QLabel* label : header.findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("행사"), QStringLiteral("(3)")}));

    // A row built for period 5, not ticked.
    PeriodCheckRow row(5, false);
    QSignalSpy changes(&row, &PeriodCheckRow::changed);
    EXPECT_EQ(row.box()->text(), QStringLiteral("5교시"));
    row.setTicked(true);  // set by the owner: not a change
    EXPECT_TRUE(changes.isEmpty());
    // A user click emits changed once, with the new state as its second argument: false, since
    // setTicked had ticked the row.
    row.box()->click();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().at(1).toBool(), false);
}

TEST(SetUpPiecesTest, ChipsChangeOnlyWhenTheirOwnerSaysSo) {
    QWidget owner;
    // A scope chip does not toggle itself: clicking an already selected chip still emits clicked
    // and leaves it selected.
    ChoiceChip* allDay = scopeChip(QStringLiteral("전일제"), &owner);
    allDay->setSelected(true);
    QSignalSpy chosen(allDay, &QAbstractButton::clicked);
    allDay->click();  // choosing the chosen scope again
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_TRUE(allDay->isSelected());

    QSet<QString> selection{QStringLiteral("국어")};
    // The wrap asks its owner, through this predicate, whether a subject is selected; the
    // predicate lowercases, so the owner's set holds lowercase names.
    SubjectChipWrap wrap([&](const QString& subject) { return selection.contains(subject.toLower()); });
    wrap.setSubjects({QStringLiteral("국어"), QStringLiteral("Art")});
    QSignalSpy toggles(&wrap, &SubjectChipWrap::toggled);
    // Chips carry an object name built from the subject as given, here custom-subject-chip-Art,
    // which lets the test find one chip among many.
    ChoiceChip* art = wrap.findChild<ChoiceChip*>(QStringLiteral("custom-subject-chip-Art"));
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(wrap.chip(QStringLiteral("국어"))->isSelected());
    art->click();
    EXPECT_FALSE(art->isSelected());  // until the owner's selection has it
    ASSERT_EQ(toggles.size(), 1);
    EXPECT_EQ(toggles.first().first().toString(), QStringLiteral("Art"));
    // Only once the owner's set holds art and refreshSelection asks again does the chip show as
    // selected.
    selection.insert(QStringLiteral("art"));
    wrap.refreshSelection();
    EXPECT_TRUE(art->isSelected());
}

}  // namespace
}  // namespace quillory
